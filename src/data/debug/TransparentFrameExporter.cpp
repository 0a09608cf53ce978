/*
 * Runs a loop that saves the camera's picture at the end of each frame until the animator's state
 * has played through. Files are numbered from 0 in the order of saving.
 */
#include "data/debug/TransparentFrameExporter.h"

#include "engine/render/Frame.h"

#include <filesystem>

namespace data {

REGISTER_COMPONENT(TransparentFrameExporter)

void TransparentFrameExporter::OnStart() {
    Frame::SetCaptureRate(_frameRate);
    std::filesystem::create_directories(_folderName);
    Launch(Record());
}

void TransparentFrameExporter::OnDestroy() {
    Frame::SetCaptureRate(0);
}

Task<> TransparentFrameExporter::Record() {
    while (_isRecording) {
        co_await EndOfFrame();
        // Checked before the capture, so the frame in which the state ends is not saved.
        if (HasAnimationFinished()) {
            _isRecording = false;
            Log::Info("Animation finished, stopping recording.");
        } else if (IsActiveAndEnabled()) {
            CaptureFrame();
        }
    }
}

bool TransparentFrameExporter::HasAnimationFinished() {
    if (!_characterAnimator || _characterAnimator->CurrentState().empty())
        return false;
    // The exchange stores the new state and yields the old one, so a change of state restarts the
    // count. At speed 2, a state with a duration of 1 ends after half a second.
    if (std::exchange(_state, _characterAnimator->CurrentState()) != _characterAnimator->CurrentState())
        _secondsInState = 0;
    else
        _secondsInState += Time::DeltaTime() * _characterAnimator->Speed();
    return _secondsInState >= _characterAnimator->Duration(_state);
}

void TransparentFrameExporter::CaptureFrame() {
    const std::string path = fmt::format("{0}/frame_{1:04}.png", _folderName, _frameCount++);
    Frame::SavePng(Frame::CaptureCamera(*_renderCamera), path);
    Log::Info("Saving frame: {0}", path);
}

} // namespace data
