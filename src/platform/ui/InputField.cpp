/*
 * Edits a text field stored as UTF-8. Text set by code and typed text go through one filter that
 * drops malformed bytes and control characters and stops at the limit. Typing and backspace act
 * only while the field is focused. Focus is held here and in the UI system, so gaining or ending
 * it updates both.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace eng {

namespace {

// Null when no world is current, so a widget can be disabled or destroyed outside one.
UiSystem* CurrentUi() {
    World* w = World::CurrentOrNull();
    return w ? &w->Ui() : nullptr;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is malformed (overlong forms,
// surrogates and values beyond U+10FFFF included).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    // The lead byte gives the length and the top bits. E2 82 AC starts with 2, becomes 0x82 after
    // the second byte and 0x20AC after the third.
    if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length. C0 AF decodes to 0x2F, below the two-byte minimum of 0x80,
    // so it is refused.
    if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

int CountCodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

// Appends the valid, printable code points of `in` to `out` while the limit allows.
void AppendClean(std::string& out, std::string_view in, int limit) {
    int count = CountCodePoints(out);
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t n = SequenceLength(in, i);
        if (n == 0) {
            // Skipping a single byte lets decoding resume at the next valid lead byte.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(in[i]);
        const bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control) {
            // A limit of zero or less means no limit. The count includes what `out` already held.
            if (limit > 0 && count >= limit) break;
            out.append(in.substr(i, n));
            ++count;
        }
        i += n;
    }
}

} // namespace

InputField::~InputField() {
    if (UiSystem* ui = CurrentUi()) ui->Forget(*this);
}

int InputField::CodePointCount() const { return CountCodePoints(_text); }

void InputField::SetText(std::string t) {
    std::string clean;
    AppendClean(clean, t, characterLimit);
    if (clean == _text) return;
    _text = std::move(clean);
    onValueChanged.Invoke(_text);
}

void InputField::Focus() {
    if (_focused || !interactable || !IsActiveAndEnabled()) return;
    if (UiSystem* ui = CurrentUi()) ui->SetFocus(this); // ends another field's edit first
    _focused = true;
}

void InputField::AppendText(std::string_view utf8) {
    if (!_focused || !interactable) return;
    const std::size_t before = _text.size();
    AppendClean(_text, utf8, characterLimit);
    if (_text.size() != before) onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (!_focused || !interactable || _text.empty()) return;
    std::size_t end = _text.size();
    while (end > 0 && IsContinuation(static_cast<unsigned char>(_text[end - 1]))) --end;
    // Here `end` is just past the lead byte. For "a" followed by C3 A9 it drops from 3 to 2, and
    // the text is cut to 1 byte.
    _text.resize(end > 0 ? end - 1 : 0);
    onValueChanged.Invoke(_text);
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the listener runs, so a nested EndEdit returns at once and the event is
    // raised once per edit.
    _focused = false;
    if (UiSystem* ui = CurrentUi()) ui->Forget(*this);
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() { EndEdit(); }

} // namespace eng
