#pragma once

namespace Brindle {

class Container;

/// Adds the microphone recorder with its configuration, and the maze's tuning, to the app-wide container.
void InstallMicrophoneRecorder(Container& services);

/// Adds all of the above, the on-device bridge, the model unpacker and the recording uploader.
void InstallSpeechRecognition(Container& services);

} // namespace Brindle
