/*
 * Captures both connections' handles and change counts, plus the signed-in athlete, as one
 * comparable mark.
 */
#include "base/filesmark.h"

#include "base/databases.h"
#include "base/globals.h"

FilesMark FilesMark::now() {
    FilesMark m;
    m.user = UserDb.handle();
    m.userChanges = UserDb.changeCount();
    m.library = MainDb.handle();
    m.libraryChanges = MainDb.changeCount();
    m.athlete = CurrentUserID;
    return m;
}
