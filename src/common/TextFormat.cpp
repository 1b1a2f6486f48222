/*
 * Formats numbers and times for labels. The Write helpers build the text in a caller's stack
 * buffer and return a view into it, so the view must be used before that buffer goes. The
 * functions returning strings copy the view, while the Assign ones compare it with the label's
 * text first, so both give the same format.
 */
#include "common/TextFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/services/Localization.h"

namespace TextFormat {

namespace {

using Buffer = char[32];

std::string_view WriteD6(Buffer& buf, std::int64_t value) {
    // The sign is written apart because the padding width would count it: -42 gives "-000042",
    // where a plain %06lld gives "-00042".
    const int n = value < 0 ? std::snprintf(buf, sizeof buf, "-%06lld", static_cast<long long>(-value))
                            : std::snprintf(buf, sizeof buf, "%06lld", static_cast<long long>(value));
    return {buf, static_cast<std::size_t>(n)};
}

std::string_view WriteSecondsF1(Buffer& buf, float seconds, char separator) {
    // Rounding first settles ties away from zero: 2.25 becomes 2.3, whatever printf does with a
    // tie.
    const double rounded = std::round(static_cast<double>(seconds) * 10.0) / 10.0;
    // A small negative such as -0.04 rounds to negative zero, which would print as "-0.0s."; the
    // test turns it into plain 0.
    const int n = std::snprintf(buf, sizeof buf, "%.1fs.", rounded == 0 ? 0.0 : rounded);
    // The number's own point is the one before its last digit ("s." ends the text).
    if (n >= 5) buf[n - 4] = separator;
    return {buf, static_cast<std::size_t>(n)};
}

// For 90061 seconds, a day and 01:01:01, the remainders give "01:01:01". For -65 they are 0, -1
// and -5, giving "00:-01:-05".
std::string_view WriteCountdown(Buffer& buf, std::int64_t totalSeconds) {
    // A span's components carry its sign, and each is padded on its own, as "D2" does.
    const std::int64_t parts[] = {(totalSeconds / 3600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60};
    std::size_t n = 0;
    for (const std::int64_t v : parts) {
        if (n > 0) buf[n++] = ':';
        const int written = std::snprintf(buf + n, sizeof buf - n, v < 0 ? "-%02lld" : "%02lld", static_cast<long long>(v < 0 ? -v : v));
        n += static_cast<std::size_t>(written);
    }
    return {buf, n};
}

} // namespace

std::string D6(std::int64_t value) {
    Buffer buf;
    return std::string(WriteD6(buf, value));
}

std::string Countdown(std::int64_t totalSeconds) {
    Buffer buf;
    return std::string(WriteCountdown(buf, totalSeconds));
}

std::string CountdownWithDays(std::int64_t totalSeconds, std::string_view dayMark) {
    // 183845 seconds give 2 days, and Countdown drops those same days and adds "03:04:05".
    // Negative spans take the plain form.
    const std::int64_t days = totalSeconds / 86400;
    if (days <= 0) return Countdown(totalSeconds);
    return std::to_string(days) + std::string(dayMark) + " " + Countdown(totalSeconds);
}

std::string SecondsF1(float seconds, char decimalSeparator) {
    Buffer buf;
    return std::string(WriteSecondsF1(buf, seconds, decimalSeparator));
}

std::string Fraction(std::int64_t a, std::int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }

std::string FractionSpaced(std::int64_t a, std::int64_t b) { return std::to_string(a) + " / " + std::to_string(b); }

void AssignIfChanged(std::string& out, std::string_view text) {
    // Assigning the same text is skipped, and a changed one can reuse the string's capacity.
    if (out != text) out.assign(text);
}

void AssignD6(std::string& out, std::int64_t value) {
    Buffer buf;
    AssignIfChanged(out, WriteD6(buf, value));
}

void AssignCountdown(std::string& out, std::int64_t totalSeconds) {
    Buffer buf;
    AssignIfChanged(out, WriteCountdown(buf, totalSeconds));
}

void AssignSecondsF1(std::string& out, float seconds, char decimalSeparator) {
    Buffer buf;
    AssignIfChanged(out, WriteSecondsF1(buf, seconds, decimalSeparator));
}

char DecimalSeparator() {
    eng::Localization* localization = eng::Localization::Current();
    if (!localization || !localization->IsInitialized() || !localization->HasKey("decimal_separator")) return '.';
    const std::string separator = localization->Get("decimal_separator");
    // The formatter replaces a single char, so an empty or longer entry, including a multi-byte
    // character, falls back to a point.
    return separator.size() == 1 ? separator[0] : '.';
}

} // namespace TextFormat
