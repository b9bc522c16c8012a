/*
 * Checks how AudioInterface passes its calls to the native audio extension and reads the answers.
 * The fixture installs an extension that records calls as text; a test builds an AudioInterface,
 * calls it, and compares the recorded text or the results scripted beforehand. The extension
 * context is shared by the AudioInterface objects and outlives a single one, so the fixture resets
 * it before and after a test.
 */
#include "framework/audio/AudioInterface.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/nativeaudio/ExtensionContext.h"
#include "platform/nativeaudio/RecordingAudioExtension.h"
#include "support/LogCapture.h"

namespace corvath::audio {
namespace {

using platform::nativeaudio::ExtensionContext;
using platform::nativeaudio::RecordingAudioExtension;

class AudioInterfaceTest : public ::testing::Test {
protected:
    // ext is initialized before this body runs, so the recorder is already installed when the
    // reset clears what an earlier test left.
    AudioInterfaceTest() { AudioInterface::resetForTests(); }
    // A destructor body runs before the members are destroyed, so the reset happens while ext
    // still exists.
    ~AudioInterfaceTest() override { AudioInterface::resetForTests(); }
    RecordingAudioExtension::Installed ext = RecordingAudioExtension::install();
};

TEST_F(AudioInterfaceTest, TheFirstConstructionStartsTheExtensionAndLaterOnesShareIt) {
    AudioInterface first;
    AudioInterface second(4);
    // Two objects make one init: first sends the default 10, and the 4 given to second has no
    // effect because the context already exists.
    EXPECT_EQ(ext->calls(), (std::vector<std::string>{"init(10)"}));
    EXPECT_NE(AudioInterface::extContext(), nullptr);
}

TEST_F(AudioInterfaceTest, EachMethodMakesOneCallWithItsArgumentsInOrder) {
    AudioInterface audio(3);
    ext->clearCalls();
    struct Case {
        std::function<void()> call;
        const char* recorded;
    };
    // Rows with fewer arguments pin the defaults: playSound(4) arrives as playSound(4, 1, 1, 0,
    // 1).
    const Case cases[] = {
        {[&] { audio.loadSound("/data/sounds/click"); }, "loadSound(\"/data/sounds/click\")"},
        {[&] { audio.unloadSound(4); }, "unloadSound(4)"},
        {[&] { audio.playSound(4); }, "playSound(4, 1, 1, 0, 1)"},
        {[&] { audio.playSound(4, 0.5, 2, 3, 1.5); }, "playSound(4, 0.5, 2, 3, 1.5)"},
        {[&] { audio.stopSound(7); }, "stopSound(7)"},
        {[&] { audio.pauseSound(7); }, "pauseSound(7)"},
        {[&] { audio.setSoundVolume(7, 0.25); }, "setSoundVolume(7, 0.25)"},
        {[&] { audio.loadMusic(1, "/data/sounds/menu"); }, "loadMusic(1, \"/data/sounds/menu\")"},
        {[&] { audio.unloadMusic(1); }, "unloadMusic(1)"},
        {[&] { audio.playMusic(1); }, "playMusic(1, 1, false)"},
        {[&] { audio.playMusic(2, 0.75, true); }, "playMusic(2, 0.75, true)"},
        {[&] { audio.stopMusic(2); }, "stopMusic(2)"},
        {[&] { audio.setMusicVolume(2, 0.5); }, "setMusicVolume(2, 0.5)"},
        {[&] { audio.isMusicPlaying(2); }, "isMusicPlaying(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        // Removes the call of the row before, so the comparison sees this row's call alone.
        ext->clearCalls();
        c.call();
        EXPECT_EQ(ext->calls(), (std::vector<std::string>{c.recorded}));
    }
}

TEST_F(AudioInterfaceTest, ResultsOfAnotherTypeCountAsZeroOrFalse) {
    AudioInterface audio;
    // Scripted answers are used up in order, per method. The text "7" is not converted and gives
    // 0, 2.5 gives 0 because it is not integral, and a number 1 does not count as true.
    ext->script("loadSound", 7);
    ext->script("loadSound", std::string("7"));
    ext->script("playSound", 3.0);
    ext->script("playSound", 2.5);
    ext->script("isMusicPlaying", true);
    ext->script("isMusicPlaying", 1);
    EXPECT_EQ(audio.loadSound("a"), 7);
    EXPECT_EQ(audio.loadSound("a"), 0);
    EXPECT_EQ(audio.playSound(7), 3) << "an integral number is an id";
    EXPECT_EQ(audio.playSound(7), 0);
    EXPECT_TRUE(audio.isMusicPlaying(1));
    EXPECT_FALSE(audio.isMusicPlaying(1));
}

TEST_F(AudioInterfaceTest, WithoutTheExtensionItLogsAndEveryCallAnswersZeroUntilALaterConstructionFindsIt) {
    // Registering nullptr takes the extension away and hands back the previous registration, which
    // is kept to be restored below.
    auto recorder = ExtensionContext::registerExtension(ExtensionContext::AUDIO_EXTENSION_ID,
                                                        ExtensionContext::AUDIO_CONTEXT_TYPE, nullptr);
    support::LogCapture log;
    AudioInterface missing;
    EXPECT_TRUE(
        log.contains("Native audio extension com.corvath.AudioInterface (audioInterface) is not available"));
    EXPECT_EQ(missing.loadSound("a"), 0);
    EXPECT_FALSE(missing.unloadSound(1));

    ExtensionContext::registerExtension(ExtensionContext::AUDIO_EXTENSION_ID,
                                        ExtensionContext::AUDIO_CONTEXT_TYPE, std::move(recorder));
    AudioInterface found;
    EXPECT_EQ(missing.loadSound("a"), 1) << "the context is shared";
    // The calls made on missing while there was no extension left no record, and init ran at the
    // construction that succeeded.
    EXPECT_EQ(ext->calls(), (std::vector<std::string>{"init(10)", "loadSound(\"a\")"}));
}

}  // namespace
}  // namespace corvath::audio
