#pragma once
// What an FTP server sends back that the client reads: the reply lines of the
// control connection and the listing of a name (NLST). Both come from the
// server as they stand, so nothing here trusts their shape or size.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ftp {

// The reply lines in a piece of the control connection: each line trimmed,
// empty ones left out. Bytes that are not UTF-8 read as replacement characters.
QStringList replyLines(const char* data, qsizetype size);

// Whether a listing (NLST) holds `name`. Servers give the bare name or a path
// ending in it, one a line (ended by LF or CR LF); a server that ignores case
// finds the name in any case.
bool listingHolds(const QByteArray& listing, const QString& name);

}  // namespace ftp
