#include "platform/browser/pageparts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <unordered_map>

namespace browser {

namespace {

// How good a place is for a cut; a part takes the first place good enough for
// its length so far.
enum class Cut { TopLevel, TableRow, BeforeTag, AfterBlank, Anywhere, Never };

// The part's length (in part sizes) from which a cut of each kind is taken.
Cut acceptedAt(qsizetype length, qsizetype partSize) {
    if (length < partSize) return Cut::Never;
    if (length < partSize + partSize / 2) return Cut::TopLevel;
    if (length < 2 * partSize) return Cut::TableRow;
    if (length < 3 * partSize) return Cut::BeforeTag;
    if (length < 4 * partSize) return Cut::AfterBlank;
    return Cut::Anywhere;
}

// What the scan knows of an element by its name.
enum Kind : unsigned {
    Void = 1,          // has no end tag
    RawText = 2,       // its text is no markup: read to its end tag at once
    Container = 4,     // may stand open around a cut between top-level blocks:
                       // it opens again before the next part without showing anything twice
    TableSection = 8,  // holds rows
    Whole = 16,        // never cut inside: a link or a form control would show twice
    InHead = 32,       // belongs in the head
    StartsBlock = 64,  // a block of the top level (and the end of an open paragraph)
};

unsigned kindOf(std::string_view name) {
    using Table = std::unordered_map<std::string_view, unsigned>;
    static const Table table = [] {
        Table t;
        const auto mark = [&t](unsigned kind, std::initializer_list<std::string_view> names) {
            for (std::string_view n : names) t[n] |= kind;
        };
        mark(Void, {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input", "isindex",
                    "keygen", "link", "meta", "param", "source", "track", "wbr"});
        mark(RawText, {"script", "style", "title", "textarea", "xmp", "noembed", "noframes", "iframe"});
        mark(Container, {"html", "head", "body", "font", "div", "center", "span", "b", "i", "u", "s", "strike", "em",
                         "strong", "big", "small", "tt", "code", "sub", "sup", "nobr", "blockquote", "form",
                         "section", "article", "main", "header", "footer", "nav", "aside", "address", "cite", "dfn",
                         "kbd", "samp", "var", "abbr", "label", "q"});
        mark(TableSection, {"table", "tbody", "thead", "tfoot"});
        mark(Whole, {"a", "select", "option", "optgroup", "button", "map"});
        mark(InHead, {"title", "style", "meta", "link", "base", "script", "noscript"});
        mark(StartsBlock, {"p", "div", "table", "ul", "ol", "dl", "pre", "h1", "h2", "h3", "h4", "h5", "h6",
                           "blockquote", "hr", "center", "address", "form", "listing", "xmp"});
        return t;
    }();
    const auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
}

// An element open where the scan stands: its name, what it is and its start tag.
struct Open {
    std::string name;
    unsigned kind = 0;
    qsizetype tagBegin = 0;
    qsizetype tagEnd = 0;
};

// How often the splitting says how far it has come.
constexpr qsizetype StepChars = 1 << 20;

// A part's context reopens every open element: beyond this depth (or a
// context this long) a place is no cut, so that the parts stay small.
constexpr std::size_t MaxOpenElements = 64;

using Names = std::initializer_list<std::string_view>;

bool among(std::string_view name, Names names) { return std::find(names.begin(), names.end(), name) != names.end(); }

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

class Splitter {
public:
    // Past the '>' that ends the tag whose rest starts at `p`; a quoted
    // attribute value may hold a '>'.
    qsizetype tagEnd(qsizetype p) const {
        while (p < n_) {
            const QChar c = s_[p];
            if (c == u'>') return p + 1;
            if (c == u'=') {
                ++p;
                while (p < n_ && isSpace(s_[p])) ++p;
                if (p < n_ && (s_[p] == u'"' || s_[p] == u'\'')) {
                    const qsizetype q = s_.indexOf(s_[p], p + 1);
                    if (q < 0) return n_;
                    p = q + 1;
                }
                continue;
            }
            ++p;
        }
        return n_;
    }

    // Past the end tag of the element `name` whose text starts at `from`.
    qsizetype rawTextEnd(qsizetype from, const std::string& name) const {
        const QString endTag = QStringLiteral("</") + QString::fromLatin1(name.data(), qsizetype(name.size()));
        const qsizetype e = s_.indexOf(endTag, from, Qt::CaseInsensitive);
        return e < 0 ? n_ : tagEnd(e + endTag.size());
    }

    Splitter(const QString& html, qsizetype partSize) : s_(html), n_(html.size()), partSize_(partSize) {}

    std::vector<PagePart> run(const SplitSteps& steps) {
        parts_.push_back(PagePart{0, 0, QString()});
        qsizetype i = 0;
        qsizetype told = 0;
        while (i < n_) {
            if (steps && i - told >= StepChars) {
                told = i;
                if (!steps(i)) return {};
            }
            if (s_[i] == u'<') {
                i = markup(i);
                continue;
            }
            // Text: a place after a blank, or any place when nothing better came.
            const qsizetype begin = parts_.back().begin;
            const Cut wanted = acceptedAt(i - begin, partSize_);
            if (wanted < Cut::AfterBlank || wanted == Cut::Never || !textCutAllowed()) {
                // Nothing in this text ends the part before the next tag, or
                // before the part is long enough for a cut after a blank.
                const qsizetype tag = s_.indexOf(u'<', i);
                const qsizetype blanks = begin + 3 * partSize_;
                i = std::max(i + 1, std::min(tag < 0 ? n_ : tag, blanks > i ? blanks : n_));
                continue;
            }
            const bool afterBlank = i > 0 && isSpace(s_[i - 1]);
            if ((afterBlank || wanted == Cut::Anywhere) && !insideReference(i) && !s_[i].isLowSurrogate()) cut(i);
            ++i;
        }
        parts_.back().end = n_;
        return std::move(parts_);
    }

private:
    // Reads the markup at `i` (a '<'); returns where the scan goes on.
    qsizetype markup(qsizetype i) {
        if (QStringView(s_).mid(i, 4) == u"<!--") {
            const qsizetype e = s_.indexOf(QStringLiteral("-->"), i + 4);
            return e < 0 ? n_ : e + 3;
        }
        if (i + 1 < n_ && (s_[i + 1] == u'!' || s_[i + 1] == u'?')) return tagEnd(i + 1);
        const bool closing = i + 1 < n_ && s_[i + 1] == u'/';
        const qsizetype nameAt = i + (closing ? 2 : 1);
        if (nameAt >= n_ || !isAsciiLetter(s_[nameAt])) return i + 1;  // a '<' in the text
        std::string name;
        const qsizetype p = nameEnd(nameAt, &name);
        const qsizetype end = tagEnd(p);
        if (closing) {
            close(name);
            return end;
        }
        const unsigned kind = kindOf(name);
        impliedCloses(name, kind);
        considerCut(i, name, kind);
        const bool selfClosing = end - 2 > i && s_[end - 2] == u'/';
        if (kind & RawText) {
            const qsizetype after = rawTextEnd(end, name);
            if (name == "title" || name == "style") headExtras_ += s_.mid(i, after - i);
            return after;
        }
        if ((kind & Void) || selfClosing) return end;
        if ((name == "html" || name == "body" || name == "head") && isOpen(name)) return end;
        open_.push_back(Open{name, kind, i, end});
        return end;
    }

    bool isOpen(const std::string& name) const {
        return std::any_of(open_.begin(), open_.end(), [&](const Open& o) { return o.name == name; });
    }

    // Pops up to and with the innermost `name`, not beyond an element in `barrier`.
    bool popTo(std::string_view name, Names barrier) {
        for (std::size_t k = open_.size(); k-- > 0;) {
            if (open_[k].name == name) {
                open_.resize(k);
                return true;
            }
            if (among(open_[k].name, barrier)) return false;
        }
        return false;
    }

    void close(const std::string& name) {
        if (name == "table")
            popTo(name, {});
        else if (among(name, {"tr", "td", "th", "tbody", "thead", "tfoot", "caption"}))
            popTo(name, {"table"});
        else
            popTo(name, {"table", "td", "th"});
    }

    // The end tags HTML leaves out, as a browser supplies them.
    void impliedCloses(const std::string& name, unsigned kind) {
        if (!open_.empty() && open_.back().name == "head" && !(kind & InHead)) open_.pop_back();
        if (name == "tr") {
            while (!open_.empty() && among(open_.back().name, {"td", "th", "tr"})) open_.pop_back();
            return;
        }
        if (name == "td" || name == "th") {
            while (!open_.empty() && among(open_.back().name, {"td", "th"})) open_.pop_back();
            return;
        }
        if (among(name, {"tbody", "thead", "tfoot"})) {
            while (!open_.empty() && among(open_.back().name, {"td", "th", "tr", "tbody", "thead", "tfoot"}))
                open_.pop_back();
            return;
        }
        if (name == "li") popTo("li", {"ul", "ol", "table", "td", "th"});
        if (name == "dt" || name == "dd") {
            if (!popTo("dt", {"dl", "table", "td", "th"})) popTo("dd", {"dl", "table", "td", "th"});
        }
        if (name == "option") popTo("option", {"select"});
        if ((kind & StartsBlock) || name == "li" || name == "dt" || name == "dd") popTo("p", {"table", "td", "th", "li"});
    }

    // A start tag `name` at `at`: a cut before it, when the part is long enough
    // for a place of its kind.
    void considerCut(qsizetype at, const std::string& name, unsigned kind) {
        const Cut wanted = acceptedAt(at - parts_.back().begin, partSize_);
        if (wanted == Cut::Never || !textCutAllowed()) return;
        Cut place = Cut::BeforeTag;
        if ((kind & StartsBlock) &&
            std::all_of(open_.begin(), open_.end(), [](const Open& o) { return o.kind & Container; }))
            place = Cut::TopLevel;
        else if (name == "tr" && !open_.empty() && (open_.back().kind & TableSection))
            place = Cut::TableRow;
        if (place <= wanted) cut(at);
    }

    bool textCutAllowed() const {
        return open_.size() <= MaxOpenElements &&
               std::none_of(open_.begin(), open_.end(), [](const Open& o) { return o.kind & Whole; });
    }

    // Past the name that starts at `p`, kept in lower case (its first 16 characters).
    qsizetype nameEnd(qsizetype p, std::string* name) const {
        for (; p < n_; ++p) {
            const char16_t c = s_[p].unicode();
            if (c < 0x80) {
                if (!std::isalnum(int(c)) && c != u'-' && c != u':') break;
                if (name->size() < 16) *name += char(std::tolower(int(c)));
            } else if (!s_[p].isLetterOrNumber()) {
                break;
            }
        }
        return p;
    }

    // True when `i` lies inside a character reference such as "&amp;".
    bool insideReference(qsizetype i) const {
        for (qsizetype k = i - 1; k >= 0 && k >= i - 32; --k) {
            const QChar c = s_[k];
            if (c == u'&') return true;
            if (c == u';' || isSpace(c) || c == u'<' || c == u'>') return false;
        }
        return false;
    }

    void cut(qsizetype at) {
        if (at <= parts_.back().begin) return;
        QString context = headExtras_;
        for (const Open& o : open_) {
            if (o.name == "head") continue;
            context += s_.mid(o.tagBegin, o.tagEnd - o.tagBegin);
        }
        // A context as long as a part would make every part twice as long.
        if (context.size() > partSize_ / 2) return;
        parts_.back().end = at;
        parts_.push_back(PagePart{at, at, std::move(context)});
    }

    const QString& s_;
    const qsizetype n_;
    const qsizetype partSize_;
    std::vector<Open> open_;
    QString headExtras_;  // the titles and style sheets so far
    std::vector<PagePart> parts_;
};

}  // namespace

std::vector<PagePart> splitPage(const QString& html, qsizetype partSize, const SplitSteps& steps) {
    partSize = std::max<qsizetype>(partSize, 1);
    if (html.size() <= 2 * partSize) return {PagePart{0, html.size(), QString()}};
    return Splitter(html, partSize).run(steps);
}

qsizetype firstShownAt(const QString& html, qsizetype from) {
    const qsizetype n = html.size();
    qsizetype i = std::clamp<qsizetype>(from, 0, n);
    while (i < n) {
        const QChar c = html[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c != u'<') return i;
        if (QStringView(html).mid(i, 4) == u"<!--") {
            const qsizetype e = html.indexOf(QStringLiteral("-->"), i + 4);
            if (e < 0) break;
            i = e + 3;
            continue;
        }
        qsizetype p = i + 1 + (i + 1 < n && html[i + 1] == u'/' ? 1 : 0);
        if (p >= n || !(isAsciiLetter(html[p]) || html[p] == u'!' || html[p] == u'?')) return i;  // a '<' shown
        std::string name;
        while (p < n && html[p].isLetterOrNumber() && name.size() < 16) name += char(html[p++].toLower().toLatin1());
        if (html[i + 1] != u'/' && among(name, {"img", "br", "hr", "input"})) return i;  // shown in the text
        Splitter scan(html, 1);
        qsizetype end = scan.tagEnd(p);
        if (html[i + 1] != u'/' && (kindOf(name) & RawText)) end = scan.rawTextEnd(end, name);
        if (end >= n) break;
        i = end;
    }
    return std::clamp<qsizetype>(from, 0, n);
}

std::vector<PagePart> splitPlainText(const QString& text, qsizetype partSize) {
    partSize = std::max<qsizetype>(partSize, 1);
    std::vector<PagePart> parts{PagePart{0, text.size(), QString()}};
    if (text.size() <= 2 * partSize) return parts;
    qsizetype begin = 0;
    while (text.size() - begin > 2 * partSize) {
        const qsizetype lineEnd = text.indexOf(u'\n', begin + partSize);
        qsizetype at = lineEnd >= 0 && lineEnd < begin + 2 * partSize ? lineEnd + 1 : begin + partSize;
        if (text[at].isLowSurrogate()) ++at;
        parts.back().end = at;
        parts.push_back(PagePart{at, text.size(), QString()});
        begin = at;
    }
    return parts;
}

QString partsHtml(const QString& html, const std::vector<PagePart>& parts, int first, int last) {
    if (parts.empty()) return html;
    first = std::clamp(first, 0, int(parts.size()) - 1);
    last = std::clamp(last, first, int(parts.size()) - 1);
    const PagePart& from = parts[std::size_t(first)];
    const PagePart& to = parts[std::size_t(last)];
    QString out;
    out.reserve(from.context.size() + to.end - from.begin);
    out += from.context;
    out += QStringView(html).mid(from.begin, to.end - from.begin);
    return out;
}

}  // namespace browser
