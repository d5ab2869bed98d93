// What an FTP server sends back: the reply lines of the control connection and
// the listing of a name (NLST), as the upload's existence check reads them.
// Input: a name up to a NUL, then the server's bytes (read both ways).

#include "fuzzinput.h"
#include "platform/ftp/ftpanswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString name = in.text(64);
    const QByteArray server = in.rest();

    for (const QString& line : ftp::replyLines(server.constData(), server.size()))
        FUZZ_EXPECT(!line.isEmpty() && line == line.trimmed() && !line.contains(u'\n'));

    const bool holds = ftp::listingHolds(server, name);
    // Found only where the listing names it.
    if (holds) FUZZ_EXPECT(!name.isEmpty() && QString::fromUtf8(server).contains(name, Qt::CaseInsensitive));
    // A plain name is found on a line of its own, bare or ending a path, in
    // any case and with either line end, whatever stands before it.
    if (!name.isEmpty() && name == name.trimmed() && !name.contains(u'/') && !name.contains(u'\n')) {
        FUZZ_EXPECT(ftp::listingHolds(server + '\n' + name.toUtf8(), name));
        // (Upper case only where it is the same name to a case-blind compare: "ß" becomes "SS".)
        const QString upper = name.toUpper().compare(name, Qt::CaseInsensitive) == 0 ? name.toUpper() : name;
        FUZZ_EXPECT(ftp::listingHolds(server + "\r\npages/" + upper.toUtf8() + "\r\n", name));
    }
    return 0;
}
