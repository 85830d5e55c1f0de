#pragma once
// The signals that end a program (SIGTERM, SIGHUP, SIGINT) and the window
// size change. A handler only notes the signal and wakes the waiting
// program; the key and tone waits act on it outside the handler.
namespace runtime::terminal {

// Installs the handlers; done once, before the terminal is set up. A signal
// that is ignored already stays ignored.
void InstallSignalHandlers();

// What a handler does for the signal: also the way a test sends one.
void NoteSignal(int signal);

// The ending signal that came in (SIGTERM, SIGHUP or SIGINT), 0 when none.
int PendingEnd();
// Whether the terminal was hung up: nothing more may be written to it.
bool HangupPending();
// Whether the window size changed since the last call.
bool TakeResize();

// A descriptor that becomes readable when a signal was noted.
int WakeDescriptor();
// Empties it again, the noted signals kept.
void DrainWake();

// Forgets every noted signal (for tests that run many programs in a process).
void ClearSignals();

}  // namespace runtime::terminal
