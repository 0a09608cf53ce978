/*
 * Turns each row of the tutorial table into a step and checks it for contradictory settings while
 * the table is read.
 */
#include "ui/tutorial/TutorialsConfig.h"

#include "data/config/JsonUtils.h"

#include <algorithm>

namespace ui {

std::pair<std::string, int> TutorialData::ToNameAndStep(const std::string& id) {
    // Only the text after the last underscore can be the step number. "Shop_Open" therefore stays
    // whole as step 0, while "Fight_10" is read as step 10 of "Fight".
    const size_t separator = id.rfind('_');
    if (separator != std::string::npos) {
        if (const auto step = strings::ParseInteger(std::string_view(id).substr(separator + 1)))
            return {id.substr(0, separator), math::SaturateToInt(*step)};
    }
    return {id, 0};
}

TutorialData TutorialsConfig::ParseData(const data::ConfigRow& row) const {
    const auto [mainName, stepId] = TutorialData::ToNameAndStep(row[0]);
    const auto pair = [&](size_t column) { return data::ParseUtils::StringToVector2(row[column]); };
    // Cells are read by position, so these numbers must follow the table's columns. The
    // initialisers must also keep the order in which TutorialData declares its fields. MainName
    // and StepId come from the id, not from cells of their own.
    TutorialData step{
        .StrId = row[0],
        .StartTriggers = row.Texts(1),
        .StepTriggers = row.Texts(2),
        .BubbleText = row[3],
        .BubbleShift = pair(4),
        .IsShowHand = row.Bool(5),
        .IsFlipHand = row.Bool(6),
        .HandShift = pair(7),
        .Delay = row.Float(8),
        .GlowSize = pair(9),
        .GlowShift = pair(10),
        .IsShowGlow = row.Bool(11),
        .IsRequireClick = row.Bool(12),
        .IsRepeatable = row.Bool(13),
        .HideTapToContinueButton = row.Bool(14),
        .TargetPath = row[15],
        .CustomData = row.JsonCell<TutorialCustomData>(16).value_or(TutorialCustomData()),
        .IsShowFade = row.Bool(17),
        .MainName = mainName,
        .StepId = stepId,
    };
    row.ForgetColumn();
    Validate(step);
    return step;
}

void TutorialsConfig::Validate(const TutorialData& step) {
    // Works both ways: a path that no click, hand or glow uses is refused as well.
    if ((step.IsRequireClick || step.IsShowHand || step.IsShowGlow) != step.HasTargetPath())
        Fail("[GD] TutorialConfig, tutorial '{0}' - if has IsRequireClick or IsShowHand or IsShowGlow, so must set "
             "TargetPath",
             step.StrId);
    // Also true for an empty list, so at least one trigger must have text.
    if (std::ranges::all_of(step.StepTriggers, &std::string::empty))
        Fail("Tutorial '{0}' must have StepTrigger", step.StrId);
    const TutorialCustomData& options = step.CustomData;
    if (options.IsBlockInput() && step.HasTargetPath())
        Fail("Tutorial '{0}' must have block_input XOR allowed_button", step.StrId);
    if (options.IsBlockInput() && !options.HasTimeOut())
        Fail("Tutorial '{0}' must have block_input AND timeout", step.StrId);
    // A timeout completes its step through a trigger like any other, so the step has to list that
    // trigger.
    if (options.HasTimeOut() && std::ranges::count(step.StepTriggers, TutorialData::TimeoutStepTrigger) == 0)
        Fail("Tutorial '{0}' has timeout but missed StepTrigger '<AutoTimeout>'", step.StrId);
}

} // namespace ui
