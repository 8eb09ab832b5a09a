/*
 * Checks the wrapping that carries an escape request through tmux or screen to the terminal
 * outside: the tmux form doubles each ESC of the request, the screen form does not.
 */
#include <gtest/gtest.h>

#include "terminal/services/terminal_keyboard.h"

namespace zv::terminal {
namespace {

TEST(TmuxPassthrough, WrapsTheRequestWithEachEscapeDoubled) {
  EXPECT_EQ(ThroughTmux("\x1b[?1036h"), "\x1bPtmux;\x1b\x1b[?1036h\x1b\\");
}

TEST(TmuxPassthrough, CarriesTheWholeAltRequestAndItsUndo) {
  // The closing ESC belongs to the wrapper and stays single.
  EXPECT_EQ(ThroughTmux(kEscapeForAltOn),
            "\x1bPtmux;\x1b\x1b[?1036;1039s\x1b\x1b[?1036h\x1b\x1b[?1039h\x1b\\");
  EXPECT_EQ(ThroughTmux(kEscapeForAltOff),
            "\x1bPtmux;\x1b\x1b[?1039l\x1b\x1b[?1036l\x1b\x1b[?1036;1039r\x1b\\");
}

TEST(ScreenPassthrough, WrapsTheRequestAsItIs) {
  EXPECT_EQ(ThroughScreen(kEscapeForAltOn), "\x1bP\x1b[?1036;1039s\x1b[?1036h\x1b[?1039h\x1b\\");
}

}  // namespace
}  // namespace zv::terminal
