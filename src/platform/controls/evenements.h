#pragma once
// Running the screens' handlers. A handler started by the person (a click, a choice, typing) or
// by the program's start runs inside a guard: a failure anywhere beneath it ends that action and
// the person is told what went wrong, in French. Handlers run from inside other handlers pass
// failures up to the outermost one. Files an action reads ahead on other threads are read by the
// time its outermost handler returns: between two actions nothing runs but the event loop.
#include <functional>

class QString;

namespace evenements {

// Returns false when the handler failed (only the outermost call catches and reports).
bool exécuter(const std::function<void()>& gestionnaire);
// Whether a handler is running now.
bool enCours();
// The message shown for a failure that stopped an action.
void signaler(const QString& message);

}  // namespace evenements
