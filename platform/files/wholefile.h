#pragma once
// Files written whole or not at all. A file the program writes on request (a
// page, a printout, a workbook, a calendar, an export, a backup) takes the
// place of an earlier file of its name only once it is complete: until then
// it is a passing file in the same folder, so that the last step is a rename
// within one file system (never a copy), and a failure or a cancel leaves the
// earlier file as it was and no passing file behind. The new file keeps the
// permissions of the file it replaces. A failure gives the reason in the
// system's words (errorString()); the caller names the file in its message.
//
//   files::WholeFile file(path);
//   if (!file.open() || !file.write(bytes) || !file.commit()) fail(path, file.errorString());

#include <QByteArrayView>
#include <QString>
#include <memory>

class QFileDevice;

namespace files {

// A file whose bytes the program writes itself. A target that is there and
// is no plain file (a device such as /dev/null) is written straight.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    // Not committed: the passing file goes, the earlier file stays as it was.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool open();
    // Writes wait in a buffer: a full disk may show only at commit().
    bool write(QByteArrayView bytes);
    // The file takes its name; false (the earlier file as it was) when any
    // write failed or the file cannot be finished.
    bool commit();
    // Drops what was written; the earlier file stays as it was.
    void cancel();
    bool isOpen() const;
    QString path() const { return path_; }
    QString errorString() const { return error_; }

private:
    QString path_;
    QString error_;
    std::unique_ptr<QFileDevice> file_;
};

// Writes `bytes` as the whole of `path`; false with the reason in `why`.
bool writeWhole(const QString& path, QByteArrayView bytes, QString* why = nullptr);

// A file another writer makes by its name (a printer, a database, a workbook
// library): the writer is handed a passing file made empty beside the target
// (hidden, the target's suffix kept), and commit() puts it in the target's
// place in one step, with the permissions of the file it replaces.
class PassingFile {
public:
    explicit PassingFile(const QString& target);
    // Not committed: the passing file goes, the earlier file stays as it was.
    ~PassingFile();
    PassingFile(const PassingFile&) = delete;
    PassingFile& operator=(const PassingFile&) = delete;

    // The name to hand the writer; empty when the target's folder takes no
    // new file (errorString() says why).
    QString name() const { return passing_; }
    QString target() const { return target_; }
    // The passing file takes the target's name; false, with the passing file
    // gone and the earlier file as it was, when it cannot.
    bool commit();
    QString errorString() const { return error_; }

private:
    QString target_;
    QString passing_;
    QString error_;
};

}  // namespace files
