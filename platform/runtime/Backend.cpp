/*
 * The default audio is a recorder, built without using the loop passed in.
 */
#include "platform/runtime/Backend.h"

#include "platform/runtime/RecordingAudio.h"

namespace platform::runtime {

std::unique_ptr<AudioBackend> Backend::createAudio(Loop&) {
    return std::make_unique<RecordingAudio>();
}

}  // namespace platform::runtime
