#pragma once

#include "data/config/BaseConfig.h"

namespace ui {

/// The options of a step, from the JSON in its row.
class TutorialCustomData {
public:
    /// The game's time scale while the step runs.
    float TimeScale() const { return timescale > 0 ? timescale : 1; }
    /// The step completes by itself after this many seconds.
    float Timeout() const { return timeout; }
    bool HasTimeOut() const { return timeout > 0; }
    bool IsBlockInput() const { return block_input; }

private:
    float timescale = 0;
    float timeout = 0;
    bool block_input = false;

    FIELDS(timescale, timeout, block_input)
};

/// One step of a tutorial.
struct TutorialData {
    /// The step trigger that a step with a timeout must list.
    static constexpr const char* TimeoutStepTrigger = "<AutoTimeout>";

    std::string StrId;
    /// Only those of a tutorial's first step count.
    std::vector<std::string> StartTriggers;
    std::vector<std::string> StepTriggers;
    std::string BubbleText;
    Vector2 BubbleShift;
    bool IsShowHand = false;
    bool IsFlipHand = false;
    Vector2 HandShift;
    float Delay = 0;
    Vector2 GlowSize;
    Vector2 GlowShift;
    bool IsShowGlow = false;
    bool IsRequireClick = false;
    bool IsRepeatable = false;
    bool HideTapToContinueButton = false;
    /// A hierarchy path, or a key that begins with "%".
    std::string TargetPath;
    TutorialCustomData CustomData;
    bool IsShowFade = false;
    std::string MainName;
    int StepId = 0;

    bool HasText() const { return !strings::IsBlank(BubbleText); }
    bool HasTargetPath() const { return !strings::IsBlank(TargetPath); }
    bool HasStuffToShow() const { return HasText() || HasTargetPath(); }

    /// "Fight_10_1" is step 1 of "Fight_10"; an id without a number is step 0 of itself.
    static std::pair<std::string, int> ToNameAndStep(const std::string& id);
};

/// The steps of every tutorial, in the order in which they run.
class TutorialsConfig final : public data::BaseConfig<std::string, TutorialData, &TutorialData::StrId> {
private:
    TutorialData ParseData(const data::ConfigRow& row) const override;
    static void Validate(const TutorialData& step);
};

} // namespace ui
