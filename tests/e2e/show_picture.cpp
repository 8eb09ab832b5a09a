// Shows a known picture through the terminal session, without the screen
// subsystem, and waits for a key; the tmux tests read the picture back and
// check that every way out gives the terminal back. It says which byte
// ended it.
//
//   show_picture [--busy-until FILE] [--no-wait]
//
// --busy-until: after the first picture the tool is busy, as a program is
// while it starts or saves, until FILE exists. --no-wait: it then ends at
// once, as a program does after its last key.
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "terminal/services/terminal_pc.h"
#include "terminal/services/terminal_speaker.h"
#include "terminal/session/tty_session.h"

namespace {

void Put(zv::terminal::TerminalVideo& video, int x, int y, uint8_t ch, uint8_t attr) {
  uint8_t* cell = video.TextMemory(0xB800) + ((y - 1) * 80 + (x - 1)) * 2;
  cell[0] = ch;
  cell[1] = attr;
}

void Write(zv::terminal::TerminalVideo& video, int x, int y, std::string_view text, uint8_t attr) {
  for (char ch : text) Put(video, x++, y, static_cast<uint8_t>(ch), attr);
}

// Row 1 a grey bar, row 2 box and shade glyphs, row 3 the sixteen
// foreground colours, row 4 control-code glyphs, row 5 a blinking word, the
// last cell of the screen filled.
void Paint(zv::terminal::TerminalVideo& video) {
  for (int y = 1; y <= video.Depth(); ++y) {
    for (int x = 1; x <= 80; ++x) Put(video, x, y, 0xB0, 0x1F);
  }
  for (int x = 1; x <= 80; ++x) Put(video, x, 1, ' ', 0x70);
  Write(video, 3, 1, "PICTURE", 0x70);
  const uint8_t glyphs[] = {0xC9, 0xCD, 0xBB, 0xB3, 0xB1, 0xB2, 0xDB, 0xFA, 0x82, 0xE1, 0xC8};
  for (int i = 0; i < 11; ++i) Put(video, 3 + i, 2, glyphs[i], 0x1F);
  for (int colour = 0; colour < 16; ++colour) Put(video, 3 + colour, 3, 'A' + colour, colour);
  const uint8_t controls[] = {0x01, 0x0D, 0x10, 0x1F, 0x7F, 0x00};
  for (int i = 0; i < 6; ++i) Put(video, 3 + i, 4, controls[i], 0x07);
  Write(video, 3, 5, "BLINK", 0x8E);
  Put(video, 80, video.Depth(), '#', 0x4E);
  video.SetCursorPosition(0, 5, 9);
  video.SetCursorType(13, 14);
}

struct Options {
  const char* busy_until = nullptr;
  bool wait = true;
};

void BeBusyUntil(const char* path) {
  struct stat facts {};
  while (stat(path, &facts) != 0) zv::terminal::SleepMilliseconds(10);
}

int Run(const Options& options) {
  auto session = zv::terminal::OpenTerminal();
  session->AddMode("\x1b[?1000h\x1b[?1006h", "\x1b[?1006l\x1b[?1000l");
  Paint(session->Video());
  session->Present();
  if (options.busy_until != nullptr) BeBusyUntil(options.busy_until);
  char key = 0;
  while (options.wait) {
    pollfd fds[2] = {{session->InputFd(), POLLIN, 0}, {session->SignalFd(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents & POLLIN) session->HandleSignals();
    if ((fds[0].revents & POLLIN) && read(session->InputFd(), &key, 1) == 1) break;
    session->Present();
  }
  session->Restore();
  std::printf("show_picture: done, key %02x\n", static_cast<unsigned char>(key));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--busy-until") == 0 && i + 1 < argc) {
      options.busy_until = argv[++i];
    } else if (std::strcmp(argv[i], "--no-wait") == 0) {
      options.wait = false;
    } else {
      std::fprintf(stderr, "usage: show_picture [--busy-until FILE] [--no-wait]\n");
      return 2;
    }
  }
  try {
    return Run(options);
  } catch (const zv::terminal::TerminalUnusable& unusable) {
    std::fprintf(stderr, "%s\n", unusable.what());
    return 1;
  }
}
