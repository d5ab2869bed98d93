#pragma once
#include <QStringList>

// Where GLib is installed, Qt runs its events through GLib's loop. That loop
// makes a system call for every event posted, and a window posts one for each
// control as it shows; Qt's own loop wakes once for all the events waiting.
// Only a GTK platform theme needs GLib's loop (its native dialogs run in it),
// so the program takes Qt's own loop wherever no such theme can load, unless
// QT_NO_GLIB says otherwise.
namespace eventloop {

// Whether Qt's own loop serves every plugin Qt could load from these plugin
// folders: none of them holds a platform theme other than the desktop
// portal's, which speaks D-Bus through Qt.
bool qtLoopServes(const QStringList& pluginFolders);

// Call before the application object is made, and before any other thread
// starts: the choice is QT_NO_GLIB in the environment, where it stays. The
// program starts no other program; one that did would pass it on.
// Returns whether Qt's own loop was chosen.
bool choose();

}  // namespace eventloop
