#include "platform/files/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace files {

namespace {

// What is there under the name and is no plain file or folder (a device, a
// pipe) cannot be replaced: it is written straight.
bool writtenStraight(const QString& path) {
    const QFileInfo target(path);
    return target.exists() && !target.isFile() && !target.isDir();
}

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

// ---- WholeFile: QSaveFile, which writes beside the target and renames over
// it at its commit, keeping the earlier file's permissions

WholeFile::WholeFile(const QString& path) : path_(path) {
    if (writtenStraight(path))
        file_ = std::make_unique<QFile>(path);
    else
        file_ = std::make_unique<QSaveFile>(path);
}

// An uncommitted QSaveFile drops its passing file.
WholeFile::~WholeFile() = default;

bool WholeFile::open() {
    if (file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    error_ = file_->errorString();
    return false;
}

bool WholeFile::write(QByteArrayView bytes) {
    // A short write is asked again for the rest: the second asking meets the
    // refusal and its reason (a full disk, a file size limit).
    while (!bytes.isEmpty()) {
        const qint64 n = file_->write(bytes.data(), bytes.size());
        if (n <= 0) {
            error_ = file_->errorString();
            return false;
        }
        bytes = bytes.sliced(n);
    }
    return true;
}

bool WholeFile::commit() {
    if (!file_->isOpen()) {
        if (error_.isEmpty()) error_ = QStringLiteral("The file is not open");
        return false;
    }
    auto* save = dynamic_cast<QSaveFile*>(file_.get());
    const bool written = save ? save->commit() : file_->flush() && file_->error() == QFileDevice::NoError;
    if (!written) error_ = file_->errorString();
    if (!save) file_->close();
    return written;
}

void WholeFile::cancel() {
    if (!file_->isOpen()) return;
    if (auto* save = dynamic_cast<QSaveFile*>(file_.get())) {
        // A cancelled QSaveFile's commit drops the passing file (it may not be closed otherwise).
        save->cancelWriting();
        save->commit();
    } else {
        file_->close();
    }
}

bool WholeFile::isOpen() const { return file_->isOpen(); }

bool writeWhole(const QString& path, QByteArrayView bytes, QString* why) {
    WholeFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return true;
    if (why) *why = file.errorString();
    return false;
}

// ---- PassingFile

PassingFile::PassingFile(const QString& target) : target_(target) {
    if (target.isEmpty()) {
        error_ = QStringLiteral("No file name specified");
        return;
    }
    if (writtenStraight(target)) {
        passing_ = target;
        return;
    }
    // Hidden, and with the target's suffix: a printer takes the kind of file
    // it makes from it.
    const QFileInfo info(target);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir folder = info.absoluteDir();
    for (int tries = 0; tries < 100; ++tries) {
        const QString mark = QStringLiteral("%1").arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16,
                                                           QLatin1Char('0'));
        const QString name = folder.filePath(QStringLiteral(".%1.%2%3").arg(info.completeBaseName(), mark, suffix));
        // Made empty, with the permissions a new file of the folder takes.
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            passing_ = name;
            return;
        }
        if (!QFileInfo::exists(name)) {
            error_ = file.errorString();
            return;
        }
    }
    error_ = QStringLiteral("No passing file could be made beside %1").arg(target);
}

PassingFile::~PassingFile() {
    if (!passing_.isEmpty() && passing_ != target_) QFile::remove(passing_);
}

bool PassingFile::commit() {
    if (passing_.isEmpty()) return false;
    if (passing_ == target_) return true;
    const QFileInfo earlier(target_);
    if (earlier.isFile()) QFile::setPermissions(passing_, earlier.permissions());
    // rename() replaces the earlier file in one step: there is never a moment
    // without a file of the name.
    if (std::rename(QFile::encodeName(passing_).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = systemReason();
        return false;  // the passing file goes with this object
    }
    passing_.clear();
    return true;
}

}  // namespace files
