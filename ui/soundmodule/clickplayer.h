#pragma once

// The click sound's player lives in a module of its own, loaded at the first click: Qt's sound
// system brings some twenty libraries (audio servers, codecs, network) that the first frame of
// the board does not need. This is all the program and the module share.
namespace tubix {

class ClickPlayer {
  public:
    virtual ~ClickPlayer() = default;
    // Plays the click asynchronously, cutting off one still playing.
    virtual void Play() = 0;
    // Waits, a second at most, until the sound has been read in. Qt 6.4's sample cache
    // deadlocks at exit when the program ends while it is still reading a sound.
    virtual void WaitUntilLoaded() = 0;
};

// The module's one entry point: a new player of the sound at `source` (a URL such as
// "qrc:/sounds/click.wav"), owned by the caller.
using CreateClickPlayerFunction = ClickPlayer* (*)(const char* source);
inline constexpr char CreateClickPlayerName[] = "TubixCreateClickPlayer";

} // namespace tubix
