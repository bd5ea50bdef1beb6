// The floor for the game's start-up: a bare Qt Widgets and SDL program that opens the audio
// device as the game does and shows one message box, and nothing else. tools/measure-startup
// times it against the game.
#include <SDL.h>

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QApplication app(argc, argv);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) SDL_AudioInit("dummy");
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0 && SDL_AudioInit("dummy") == 0) {
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  }
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarvent"), QStringLiteral("Start"),
                  QMessageBox::Ok);
  box.exec();
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_Quit();
  return 0;
}
