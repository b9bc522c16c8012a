/*
 * Converts, compares and prints the dynamically typed values that bindings hold. The conversions
 * switch on kind(), the index of the variant data_, and then read the matching alternative. Texts
 * become numbers through one parser, which checks the grammar itself before std::from_chars
 * computes the result. looseEquals builds on that parser and on strictEquals, so a change to
 * either shifts what counts as equal. A failed conversion gives NaN rather than an exception.
 */
#include "framework/gaming/binding/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "framework/core/utils/StringUtil.h"

namespace corvath::gaming::binding {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, an optional fraction (at least one digit on either side of the
// point) and an optional exponent, and nothing else.
bool isDecimalLiteral(std::string_view s) {
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    // Refuses "", "." and "e5", while "5." and ".5" pass with one digit on one side.
    if (intDigits + fracDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        // An exponent mark needs digits of its own, so "1e" and "1e+" are refused.
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// Accumulates in a double, so "1F" gives 1 * 16 + 15 = 31 and long inputs lose precision instead
// of wrapping around. One foreign character makes the whole result NaN.
double hexInteger(std::string_view digits) {
    if (digits.empty()) return kNaN;
    double value = 0;
    for (char c : digits) {
        int d;
        if (isDigit(c))
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return kNaN;
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

// Copies share the held object or list through its shared_ptr. A moved-from Value keeps its kind,
// but a list reference in it is then null, so assign to it before using it again.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::list(List items) {
    return Value(std::make_shared<List>(std::move(items)));
}

double Value::number() const {
    return isNumber() ? std::get<double>(data_) : kNaN;
}

// The fallback is static because the function returns a reference, which must outlive the call.
const std::string& Value::text() const {
    static const std::string empty;
    return isText() ? std::get<std::string>(data_) : empty;
}

bool Value::truthy() const {
    // The Kind enumerators must stay in the order of the variant's alternatives; otherwise
    // std::get would throw std::bad_variant_access here.
    switch (kind()) {
        case Kind::Null:
            return false;
        case Kind::Boolean:
            return std::get<bool>(data_);
        case Kind::Number: {
            const double n = std::get<double>(data_);
            return n != 0 && !std::isnan(n);
        }
        case Kind::Text:
            return !std::get<std::string>(data_).empty();
        case Kind::Object:
        case Kind::List:
            return true;
    }
    return false;
}

double Value::toNumber(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string_view s = text.substr(begin, end - begin);
    if (s.empty()) return 0;
    // Hex is tested before the sign is stripped, so "0x1F" is 31 but "-0x1F" falls through to the
    // decimal check and gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return hexInteger(s.substr(2));
    double sign = 1;
    if (s[0] == '+' || s[0] == '-') {
        if (s[0] == '-') sign = -1;
        // std::from_chars accepts no leading plus, so the sign is taken off here and multiplied
        // back at the end. A second sign, as in "+-5", fails the literal check.
        s.remove_prefix(1);
    }
    if (s == "Infinity") return sign * std::numeric_limits<double>::infinity();
    // std::from_chars alone would also accept "inf" and "nan", and would stop quietly at the "px"
    // of "5px"; this check turns them all into NaN.
    if (!isDecimalLiteral(s)) return kNaN;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ptr != s.data() + s.size()) return kNaN;
    // Out of range: from_chars leaves the value; a literal past the largest
    // double is infinite, one below the smallest is 0.
    if (ec == std::errc::result_out_of_range) {
        const auto e = s.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && s.find('-', e) != std::string_view::npos;
        value = tiny ? 0 : std::numeric_limits<double>::infinity();
    }
    return sign * value;
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return std::get<bool>(data_) ? 1 : 0;
        case Kind::Number:
            return std::get<double>(data_);
        case Kind::Text:
            return toNumber(std::get<std::string>(data_));
        case Kind::Object:
        case Kind::List:
            return kNaN;
    }
    return kNaN;
}

bool Value::strictEquals(const Value& other) const {
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Null:
            return true;
        case Kind::Boolean:
            return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Kind::Number:
            return std::get<double>(data_) == std::get<double>(other.data_);
        case Kind::Text:
            return std::get<std::string>(data_) == std::get<std::string>(other.data_);
        case Kind::Object:
            // Identity is the address of the most derived object, so one polymorphic object stored
            // through two different base pointers still equals itself.
            return std::get<ObjectRef>(data_).identity == std::get<ObjectRef>(other.data_).identity;
        case Kind::List:
            return std::get<std::shared_ptr<List>>(data_) == std::get<std::shared_ptr<List>>(other.data_);
    }
    return false;
}

bool Value::looseEquals(const Value& other) const {
    if (kind() == other.kind()) return strictEquals(other);
    // A Boolean compares as the number 0 or 1, against a number or a text.
    if (isBoolean()) return Value(toNumber()).looseEquals(other);
    if (other.isBoolean()) return looseEquals(Value(other.toNumber()));
    if (isNumber() && other.isText()) return number() == other.toNumber();
    if (isText() && other.isNumber()) return toNumber() == other.number();
    return false;
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return std::get<bool>(data_) ? "true" : "false";
        case Kind::Number:
            return emberlith::core::utils::StringUtil::toText(std::get<double>(data_));
        case Kind::Text:
            return std::get<std::string>(data_);
        case Kind::Object:
            return "[object]";
        case Kind::List:
            return "[list of " + std::to_string(std::get<std::shared_ptr<List>>(data_)->size()) + "]";
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    // Quotes set the text "5" apart from the number 5 in messages; quotes inside the text are not
    // escaped.
    if (value.isText()) return out << '"' << value.text() << '"';
    return out << value.toText();
}

}  // namespace corvath::gaming::binding
