#pragma once
// Regional short dates for many dates at once, such as a chart's thousands of
// point labels: the locale's pattern is looked up once per writer, and each
// date is appended to one text instead of becoming a string of its own.
// txt::shortDate (numtext.h) writes a single date the same way.

#include <QDate>
#include <QString>
#include <memory>

namespace txt {

class ShortDateWriter {
public:
    // The default locale's short date with a four-digit year, as it is now.
    ShortDateWriter();
    ~ShortDateWriter();
    // Appends the text shortDate(date) gives.
    void append(QString& out, const QDate& date) const;
    // The date a text of that form stands for; invalid when it is none.
    QDate read(const QString& text) const;

    struct Pattern;

private:
    std::shared_ptr<const Pattern> pattern_;
};

}  // namespace txt
