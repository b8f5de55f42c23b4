// Standard input's terminal mode and the signals that can end or stop the game.
#pragma once

namespace tesmor {

// Catches the interrupt, termination, broken-pipe, suspend and continue
// signals, leaving alone those that the game was started with ignored. A
// termination signal ends the game wherever it is, also inside a write that
// waits for its reader: with the saved settings back, by that signal. A
// continue that finds the game in the terminal's foreground applies its
// settings again, whatever stopped it.
void installSignalHandlers();
// On a terminal: saves its settings, then turns off line editing alone (one
// key per read, no time-out), keeping echo, the signal keys and any input
// already typed. Elsewhere it changes nothing.
void setUpTerminal(int fd);
// Puts the saved settings back, once: from then on no signal touches the
// terminal. Safe inside a signal handler.
void restoreTerminal() noexcept;

}  // namespace tesmor
