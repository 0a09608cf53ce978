#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace data {

/// An artist's tool: saves what a camera sees as numbered PNG files, one for each frame at a fixed rate.
class TransparentFrameExporter final : public Component {
public:
    bool IsRecording() const { return _isRecording; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> Record();
    /// Called once in each frame.
    bool HasAnimationFinished();
    void CaptureFrame();

    int _frameRate = 30;
    /// Relative to the working directory.
    std::string _folderName = "TransparentFrames";
    Ref<Camera> _renderCamera;
    /// With one, the recording ends when its state has played once.
    OptionalRef<Animator> _characterAnimator;
    int _frameCount = 0;
    bool _isRecording = true;
    std::string _state;
    float _secondsInState = 0;

    FIELDS(_frameRate, _folderName, _renderCamera, _characterAnimator)
};

} // namespace data
