#pragma once
// Helpers shared by the fuzz targets: a cursor over libFuzzer's bytes that
// hands out small numbers and texts, and a check that ends the run with a
// finding when an expectation fails.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int number(int lo, int hi) { return lo + int(byte()) % (hi - lo + 1); }
    double real() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // Up to `max` bytes up to the next NUL, as UTF-8.
    QString text(size_t max = 64) {
        QByteArray bytes;
        while (pos_ < size_ && bytes.size() < qsizetype(max)) {
            const char c = char(data_[pos_++]);
            if (c == '\0') break;
            bytes += c;
        }
        return QString::fromUtf8(bytes);
    }
    // Everything not read yet.
    QByteArray rest() {
        const QByteArray r(reinterpret_cast<const char*>(data_ + pos_), qsizetype(size_ - pos_));
        pos_ = size_;
        return r;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A broken expectation is a finding: libFuzzer keeps the input that caused it.
#define FUZZ_EXPECT(condition)                                                          \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                                   \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

}  // namespace fuzz
