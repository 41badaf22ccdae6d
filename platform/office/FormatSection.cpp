/*
 * Turns one section of a spreadsheet number format code into a list of tokens, then renders a
 * value through them as text. parse reads the code once: it merges adjacent literal characters and
 * records the decimal point, grouping, comma scaling, percent signs, the fraction slash and any
 * bracketed condition. It then calls resolveMinutes, which decides which m runs are minutes and
 * marks the section as a date, and layOutNumber, which counts the integer and decimal
 * placeholders. text sends date sections to dateText and everything else, as an absolute value, to
 * numberText. numberText scales, rounds and places the digits through integerText and
 * fractionText.
 */
#include "platform/office/FormatSection.h"

#include "platform/office/NumberFormat.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// Serials count whole days, with the time of day as the fraction, so dateText multiplies by this
// factor to work in milliseconds.
constexpr qint64 kMillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr double kLastSerial = 2958465; // 9999-12-31, the last day a spreadsheet shows as a date
constexpr int kMaxDecimals = 30;        // as many as a spreadsheet shows

// Writes value in fixed notation with exactly `decimals` digits after the point and no grouping or
// exponent; for example, (1234.5, 2) gives "1234.50".
QString fixedChars(double value, int decimals) {
    char buffer[400]; // room for the fixed notation of the largest double
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Rounds half away from zero as spreadsheets do.
QString rounded(double value, int decimals) {
    // Example: 0.125 at two decimals scales to 12.5, rounds to 13 and prints "0.13".
    const double scale = std::pow(10.0, decimals);
    return fixedChars(std::round(value * scale) / scale, decimals);
}

// Gives the length of the run of one character starting at `at`, ignoring case, and never less
// than 1; "yyyy" gives 4, and ",," gives 2 for comma scaling.
int letterRun(QStringView code, qsizetype at) {
    int n = 1;
    while (at + n < code.size() && code[at + n].toLower() == code[at].toLower())
        ++n;
    return n;
}

// For a missing digit, '0' shows a zero, '?' shows a space and '#' shows nothing; integerText and
// fractionText both treat the marks this way.
bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#' || c == u'?';
}

// Pads with zeros up to width but never cuts a longer number: padded(7, 2) is "07" and padded(123,
// 2) stays "123".
QString padded(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

} // namespace

void FormatSection::add(Type type, int count, QChar mark, const QString& text) {
    tokens_.push_back({type, count, mark, text});
}

// Joins text onto a preceding literal token, so runs of quoted, escaped and plain characters are
// copied as one piece.
void FormatSection::addLiteral(const QString& text) {
    if (!tokens_.empty() && tokens_.back().type == Type::Literal)
        tokens_.back().text += text;
    else
        add(Type::Literal, 1, {}, text);
}

// Each branch moves i past what it consumes, minus one for the loop's own increment. The order of
// the tests matters: quotes and brackets come first, then "General" and the AM/PM forms, before
// their letters could be read as placeholders or date letters. An unclosed bracket, or an escape
// at the very end, stops parsing and the rest is ignored.
FormatSection FormatSection::parse(QStringView code) {
    FormatSection s;
    // Becomes true once a seconds token is read, so that a later ".0" means fractional seconds
    // rather than a decimal point; "ss.00" qualifies and "0.00" does not.
    bool seenSeconds = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar lower = c.toLower();
        const QStringView rest = code.sliced(i);
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            // Quoted text is literal; without a closing quote, the rest of the code is taken and
            // parsing ends.
            s.addLiteral(code.sliced(i + 1, (end < 0 ? code.size() : end) - i - 1).toString());
            if (end < 0) break;
            i = end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // '\\' shows the next character and '_' leaves a space for it. '*' (repeat to fill)
            // writes nothing at all. Each of the three skips the character that follows it.
            if (++i >= code.size()) break;
            if (c == u'\\') s.addLiteral(code[i]);
            if (c == u'_') s.addLiteral(QStringLiteral(" ")); // room for a character, e.g. a closing bracket
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            if (end < 0) break;
            const QString inner = code.sliced(i + 1, end - i - 1).toString().toLower();
            // A bracket holding a run of a single letter from h, m or s, such as [h] or [mm], is
            // an elapsed count, and the run length is its minimum width.
            if (!inner.isEmpty() && inner.count(inner[0]) == inner.size() && QStringLiteral("hms").contains(inner[0])) {
                s.add(inner[0] == u'h'   ? Type::ElapsedHours
                      : inner[0] == u'm' ? Type::ElapsedMinutes
                                         : Type::ElapsedSeconds,
                      int(inner.size()));
                seenSeconds = seenSeconds || inner[0] == u's';
            } else if (inner.startsWith(u'$')) {
                // Keeps the original-case text after "$" up to the first '-', so "[$abc-def]" adds
                // "abc".
                s.addLiteral(code.sliced(i + 2, end - i - 2).toString().section(u'-', 0, 0)); // currency, locale
            } else if (!inner.isEmpty() && QStringLiteral("<>=").contains(inner[0])) {
                // The operator ends at the first sign, digit or point: "<=100" gives "<=" and 100,
                // and "<-5" gives "<" and -5.
                const qsizetype numberAt = inner.indexOf(QRegularExpression(QStringLiteral("[-0-9.]")));
                const QString op = inner.left(numberAt < 0 ? 0 : numberAt).trimmed();
                // Two-character operators are packed into single chars that conditionHolds
                // switches on; an empty operator means equality.
                s.conditionOp_ = op == "<="_L1   ? 'l'
                                 : op == ">="_L1 ? 'g'
                                 : op == "<>"_L1 ? 'n'
                                                 : char(op.isEmpty() ? '=' : op[0].toLatin1());
                s.conditionValue_ = inner.mid(numberAt).toDouble();
            } // colours, [DBNum1] and other switches change nothing in the text
            i = end;
        } else if (rest.startsWith(u"General", Qt::CaseInsensitive)) {
            s.add(Type::General);
            // Six, plus the loop's increment, skips all seven letters of "General".
            i += 6;
        } else if (rest.startsWith(u"AM/PM", Qt::CaseInsensitive) || rest.startsWith(u"A/P", Qt::CaseInsensitive) ||
                   rest.startsWith(u"上午/下午")) {
            // "A/P" has '/' as its second character and is 3 long; "AM/PM" and the five-character
            // Chinese form are 5 long. The text keeps its case, and dateText picks the part before
            // or after the '/'.
            const qsizetype length = rest[1] == u'/' ? 3 : 5;
            s.add(Type::AmPm, 1, {}, rest.first(length).toString());
            i += length - 1;
        } else if (c == u'.' && seenSeconds && i + 1 < code.size() && code[i + 1] == u'0') {
            // Counts the zeros after the point; at most three are kept because times are held in
            // milliseconds. i then skips the point and every zero.
            const int n = letterRun(code, i + 1);
            s.add(Type::SubSecond, std::min(n, 3));
            i += n;
        } else if (isPlaceholder(c)) {
            s.add(Type::Digit, 1, c);
        } else if (c == u'.' && s.point_ < 0) {
            // Only the first point is the decimal point, and its token index separates integer
            // from decimal placeholders. Any later '.' falls through to become a literal.
            s.point_ = int(s.tokens_.size());
            s.add(Type::Point);
        } else if (c == u',' && !s.tokens_.empty() && s.tokens_.back().type == Type::Digit) {
            // A comma after a placeholder groups thousands when another placeholder follows, as in
            // "#,##0". Otherwise each comma in the run divides by 1000, so "0,," shows 2500000 as
            // 3.
            if (i + 1 < code.size() && isPlaceholder(code[i + 1])) {
                s.grouping_ = true;
            } else {
                const int n = letterRun(code, i);
                s.scale_ += n;
                i += n - 1;
            }
        } else if (c == u'%') {
            s.add(Type::Percent);
        } else if (lower == u'e' && i + 1 < code.size() && (code[i + 1] == u'+' || code[i + 1] == u'-')) {
            // E+ or E- starts scientific notation. The placeholders after the sign set the minimum
            // exponent width, at least one, and are consumed here, with i stepped back for the
            // loop.
            const QChar sign = code[i + 1];
            int digits = 0;
            for (i += 2; i < code.size() && isPlaceholder(code[i]); ++i)
                ++digits;
            --i;
            s.add(Type::Exponent, std::max(digits, 1), sign);
        } else if (c == u'/' && !s.tokens_.empty() && s.tokens_.back().type == Type::Digit) {
            // A slash after a placeholder marks a fraction format, which numberText shows as
            // general text.
            s.fraction_ = true;
        } else if (c == u'@') {
            s.add(Type::TextValue);
        } else if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's' ||
                   (lower == u'a' && letterRun(code, i) >= 3)) {
            // Each run of a date or time letter becomes one token. d runs of 3 or more are weekday
            // names, and a runs of 3 or more are the Chinese weekday, since AM/PM and A/P were
            // taken above. Every m is read as a month here.
            const int n = letterRun(code, i);
            const Type type = lower == u'y'   ? Type::Year
                              : lower == u'm' ? Type::Month
                              : lower == u'd' ? (n >= 3 ? Type::Weekday : Type::Day)
                              : lower == u'h' ? Type::Hour
                              : lower == u's' ? Type::Second
                                              : Type::ChineseWeekday;
            seenSeconds = seenSeconds || type == Type::Second;
            s.add(type, n);
            i += n - 1;
        } else if (lower == u'g' || lower == u'b') {
            // era and calendar letters: the Gregorian year is shown
        } else {
            s.addLiteral(c);
        }
    }
    // Both run only after the whole code is read: an m is decided by tokens on both sides, and the
    // counts need every placeholder and the final point position.
    s.resolveMinutes();
    s.layOutNumber();
    return s;
}

// "m" and "mm" are minutes right after hours or right before seconds, months everywhere else.
void FormatSection::resolveMinutes() {
    // Types ordered at or after Year in the enum count as date or time; any one of them makes the
    // whole section a date section. Literals between tokens are skipped, so the colon in "h:mm"
    // does not hide the hour.
    const auto isTime = [](Type t) { return t >= Type::Year; };
    int previous = -1;
    for (int i = 0; i < int(tokens_.size()); ++i) {
        if (!isTime(tokens_[size_t(i)].type)) continue;
        date_ = true;
        Token& t = tokens_[size_t(i)];
        // Only numeric months (m, mm) can become minutes. "h:mm" and "mm:ss" give minutes,
        // "yyyy-mm-dd" keeps a month, and the mm in "[h]:mm" follows ElapsedHours.
        if (t.type == Type::Month && t.count <= 2) {
            bool minute = previous >= 0 && (tokens_[size_t(previous)].type == Type::Hour ||
                                            tokens_[size_t(previous)].type == Type::ElapsedHours);
            // Only the next date or time token is checked; the loop stops at it either way.
            for (size_t j = size_t(i) + 1; !minute && j < tokens_.size(); ++j) {
                if (!isTime(tokens_[j].type)) continue;
                minute = tokens_[j].type == Type::Second || tokens_[j].type == Type::ElapsedSeconds;
                break;
            }
            if (minute) t.type = Type::Minute;
        }
        previous = i;
    }
}

// Counts placeholders before any exponent, placing those after the point in decimals_ and the rest
// in integerDigits_; every % adds to percent_. For example, "#,##0.00%" gives 4 integer digits, 2
// decimals and 1 percent.
void FormatSection::layOutNumber() {
    for (int i = 0; i < int(tokens_.size()); ++i) {
        const Type t = tokens_[size_t(i)].type;
        if (t == Type::Exponent && exponent_ < 0) exponent_ = i;
        if (t == Type::Percent) ++percent_;
        if (t != Type::Digit || exponent_ >= 0) continue;
        if (point_ >= 0 && i > point_)
            ++decimals_;
        else
            ++integerDigits_;
    }
    // Caps decimals_ so that the scale used in rounded() stays at most 10^30.
    decimals_ = std::min(decimals_, kMaxDecimals);
}

// Tests a value against the bracketed condition. Any conditionOp_ other than the four codes set in
// parse, '=' included, means equality.
bool FormatSection::conditionHolds(double value) const {
    switch (conditionOp_) {
    case '<':
        return value < conditionValue_;
    case '>':
        return value > conditionValue_;
    case 'l':
        return value <= conditionValue_;
    case 'g':
        return value >= conditionValue_;
    case 'n':
        return value != conditionValue_;
    default:
        return value == conditionValue_;
    }
}

bool FormatSection::text(double value, bool date1904, QString& out) const {
    // Returns false only when dateText refuses the serial. Number sections drop the sign here.
    if (date_) return dateText(value, date1904, out);
    out = numberText(std::fabs(value));
    return true;
}

QString FormatSection::numberText(double value) const {
    // The loop finds the integer placeholders, which are digit tokens neither after the point nor
    // after the exponent; first stays -1 when there are none, as in ".00".
    if (fraction_) return NumberFormat::generalText(value);
    int first = -1, last = -1; // the integer placeholders
    for (int i = 0; i < int(tokens_.size()); ++i) {
        if (tokens_[size_t(i)].type != Type::Digit || (point_ >= 0 && i > point_) || (exponent_ >= 0 && i > exponent_))
            continue;
        if (first < 0) first = i;
        last = i;
    }
    // Each % multiplies by 100 and each scaling comma divides by 1000; one % turns 0.125 into
    // 12.5.
    value *= std::pow(100.0, percent_) / std::pow(1000.0, scale_);
    // An infinite or NaN value, including one that overflowed in the scaling, is shown as general
    // text.
    if (!std::isfinite(value)) return NumberFormat::generalText(value);
    QString exponentText;
    if (exponent_ >= 0) {
        // "##0.0E+0" keeps the exponent a multiple of three; "00.0E+0" shows two integer digits.
        const int k = std::max(integerDigits_, 1);
        const bool engineering = integerDigits_ > 1 && tokens_[size_t(first)].mark == u'#';
        // Engineering mode floors e to a multiple of k: with k = 3, 12345 has decimal exponent 4
        // and gets e = 3, and 0.05 has -2 and gets -3, shown as 50E-3. Otherwise e leaves k
        // integer digits, so "00.0E+0" shows 12345 as 12.3E+3.
        const auto exponentOf = [&](int e) { return engineering ? e - ((e % k) + k) % k : e - (k - 1); };
        // v * 10^n in two steps: 10^n alone is 0 or infinite for the exponents of the smallest doubles.
        const auto times10 = [](double v, int n) { return v * std::pow(10.0, n / 2) * std::pow(10.0, n - n / 2); };
        // Zero has no logarithm and is given exponent 0.
        const auto decimalExponent = [](double v) { return v == 0 ? 0 : int(std::floor(std::log10(v))); };
        int e = exponentOf(decimalExponent(value));
        const double scale = std::pow(10.0, decimals_);
        // The mantissa is rounded to the shown decimals before checking for a carry: 9.999 with
        // "0.00E+0" rounds to 10.00, so e becomes 1 and the value becomes 0.9999, which shows as
        // 1.00.
        const double mantissa = std::round(times10(value, -e) * scale) / scale;
        if (mantissa >= std::pow(10.0, k)) e = exponentOf(e + decimalExponent(mantissa)); // 9.99 rounded up to 10.0
        value = times10(value, -e);
        const Token& x = tokens_[size_t(exponent_)];
        // A negative exponent shows "E-"; otherwise the code's sign decides between "E+" and a
        // bare "E". The digits are zero-padded to the placeholder count, so e = 4 with "E+00"
        // gives "E+04".
        exponentText = (e < 0 ? u"E-"_s : x.mark == u'+' ? u"E+"_s : u"E"_s) + padded(std::abs(e), x.count);
    }
    // For example, 1234.5 at two decimals becomes "1234.50", which is split below at the point.
    const QString digits = rounded(value, decimals_);
    const qsizetype point = digits.indexOf(u'.');
    QString integer = point < 0 ? digits : digits.left(point);
    if (integer == u"0") integer.clear(); // "#" shows nothing for it, "0" shows it
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);

    QString out;
    // The whole integer range first..last, including any literals inside it, is written at once by
    // integerText. Decimal placeholders are written together with the point.
    for (int i = 0; i < int(tokens_.size()); ++i) {
        const Token& t = tokens_[size_t(i)];
        if (i == first) {
            out += integerText(integer, first, last);
            i = last;
            continue;
        }
        switch (t.type) {
        case Type::Literal:
            out += t.text;
            break;
        case Type::Point:
            // With no integer placeholders, the integer part still shows unless it was cleared as
            // zero: ".00" shows 0.5 as ".50" and 3.5 as "3.50".
            if (first < 0) out += integer;
            out += u'.' + fractionText(fraction, i + 1);
            break;
        case Type::Percent:
            out += u'%';
            break;
        case Type::Exponent:
            out += exponentText;
            break;
        case Type::General:
        case Type::TextValue:
            // General and @ show the value as scaled above, in general form.
            out += NumberFormat::generalText(value);
            break;
        default:
            break; // decimals are written with the point
        }
    }
    return out;
}

// The placeholders from `first` to `last`, filled from the right; the leftmost one takes every digit left.
QString FormatSection::integerText(const QString& digits, int first, int last) const {
    QString out;
    // With grouping, every non-'#' placeholder adds to a minimum width, and a comma goes before
    // each group of three from the right; literals in the range are not written. "#,##0" gives
    // "1,234,567", and a zero (cleared above) pads to "0".
    if (grouping_) {
        int width = 0;
        for (int i = first; i <= last; ++i)
            width += tokens_[size_t(i)].type == Type::Digit && tokens_[size_t(i)].mark != u'#';
        const QString all = digits.rightJustified(width, u'0');
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (i > 0 && (all.size() - i) % 3 == 0) out += u',';
            out += all[i];
        }
        return out;
    }
    // Without grouping, placeholders take one digit each from the right. Once the digits run out,
    // '0' writes 0, '?' a space and '#' nothing, so "00-00" with 123 gives "01-23".
    qsizetype left = digits.size();
    for (int i = last; i >= first; --i) {
        const Token& t = tokens_[size_t(i)];
        if (t.type != Type::Digit) {
            if (t.type == Type::Literal) out.prepend(t.text);
            continue;
        }
        if (left > 0) {
            const qsizetype take = i == first ? left : 1;
            out.prepend(digits.sliced(left - take, take));
            left -= take;
        } else if (t.mark != u'#') {
            out.prepend(t.mark == u'0' ? u'0' : u' ');
        }
    }
    return out;
}

// The decimals after the point: '#' drops trailing zeros, '?' turns them into blanks.
QString FormatSection::fractionText(const QString& digits, int first) const {
    QString marks;
    // Collects the decimal placeholders' marks in order, at most one per digit of the rounded
    // fraction.
    for (size_t i = size_t(first); i < tokens_.size() && marks.size() < digits.size(); ++i) {
        if (tokens_[i].type == Type::Digit) marks += tokens_[i].mark;
    }
    QString out = digits.left(marks.size());
    for (qsizetype k = out.size() - 1; k >= 0 && marks[k] != u'0' && out[k] == u'0'; --k) {
        if (marks[k] == u'#')
            out.chop(1);
        else
            out[k] = u' ';
    }
    return out;
}

bool FormatSection::dateText(double value, bool date1904, QString& out) const {
    // The negated comparison also refuses NaN, along with serials below 0 or after the last date.
    if (!(value >= 0 && value <= kLastSerial)) return false;
    int subDigits = 0;
    bool twelveHours = false;
    for (const Token& t : tokens_) {
        if (t.type == Type::SubSecond) subDigits = std::max(subDigits, t.count);
        if (t.type == Type::AmPm) twelveHours = true;
    }
    // Rounds to the finest unit shown: whole seconds without sub-second digits (1000 ms) and
    // tenths with ".0" (100 ms). Rounding before splitting off the days lets 23:59:59.7 carry into
    // the next day instead of showing 60 seconds.
    const qint64 unit = qint64(std::pow(10.0, 3 - subDigits));
    const qint64 total = std::llround(value * kMillisecondsPerDay / double(unit)) * unit;
    qint64 days = total / kMillisecondsPerDay;
    const qint64 ms = total % kMillisecondsPerDay;
    // Kept from before the 1900 correction so that elapsed counts use real days; 1.5 shows [h] as
    // 36.
    const qint64 wholeDays = days;
    // The 1900 system counts a 29 February 1900 that never was; serials before it are one day off.
    if (!date1904 && days < 61) ++days;
    // In the 1900 system, serial 1 becomes 2 days after 30 December 1899, which is 1 January 1900;
    // in the 1904 system, serial 0 is 1 January 1904.
    const QDate date = (date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).addDays(days);
    const int hour = int(ms / 3600000), minute = int(ms / 60000 % 60), second = int(ms / 1000 % 60);
    // The C locale gives English month and day names whatever the system locale is.
    const QLocale c = QLocale::c();
    // Indexed by Qt's dayOfWeek minus one, where Monday is 1 and Sunday is 7.
    static const QString chineseDays[] = {u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"五"_s, u"六"_s, u"日"_s};
    out.clear();
    for (const Token& t : tokens_) {
        switch (t.type) {
        case Type::Literal:
            out += t.text;
            break;
        case Type::Year:
            // y and yy show the last two digits of the year; three or more letters show the full
            // year.
            out += t.count <= 2 ? padded(date.year() % 100, 2) : QString::number(date.year());
            break;
        case Type::Month:
            // m and mm are numbers, mmm is the short name, mmmm the full name, and five or more
            // letters give only the first letter.
            out += t.count <= 2   ? padded(date.month(), t.count)
                   : t.count == 3 ? c.monthName(date.month(), QLocale::ShortFormat)
                   : t.count == 4 ? c.monthName(date.month())
                                  : c.monthName(date.month()).left(1);
            break;
        case Type::Day:
            out += padded(date.day(), t.count);
            break;
        case Type::Weekday:
            out += c.dayName(date.dayOfWeek(), t.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case Type::ChineseWeekday:
            out += (t.count >= 4 ? u"星期"_s : QString()) + chineseDays[date.dayOfWeek() - 1];
            break;
        case Type::Hour:
            // With AM/PM present, hours run from 1 to 12: midnight gives (0 + 11) % 12 + 1 = 12,
            // and 13 becomes 1.
            out += padded(twelveHours ? (hour + 11) % 12 + 1 : hour, std::min(t.count, 2));
            break;
        case Type::Minute:
            out += padded(minute, std::min(t.count, 2));
            break;
        case Type::Second:
            out += padded(second, std::min(t.count, 2));
            break;
        case Type::SubSecond:
            // The milliseconds are padded to three digits, then cut to the requested count; 50 ms
            // with ".00" shows ".05".
            out += u'.' + padded(ms % 1000, 3).left(t.count);
            break;
        case Type::ElapsedHours:
            out += padded(wholeDays * 24 + hour, t.count);
            break;
        case Type::ElapsedMinutes:
            out += padded((wholeDays * 24 + hour) * 60 + minute, t.count);
            break;
        case Type::ElapsedSeconds:
            out += padded(((wholeDays * 24 + hour) * 60 + minute) * 60 + second, t.count);
            break;
        case Type::AmPm:
            // Takes the part before '/' before noon and the part after it from noon on, in the
            // code's own case; "AM/PM" at 14:00 gives "PM".
            out += t.text.section(u'/', hour < 12 ? 0 : 1, hour < 12 ? 0 : 1);
            break;
        default:
            break; // digit placeholders mean nothing in a date
        }
    }
    return true;
}

} // namespace platform
