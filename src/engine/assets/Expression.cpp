/*
 * Evaluates the `$` expressions inside scalars and looks up the variables they name. substitute()
 * hands a scalar containing a `$` to an Evaluator, which copies plain text and parses each
 * expression by recursive descent, one method per level of precedence, consuming the text from the
 * front as it goes. Values are computed during parsing, so branches that are not taken are still
 * parsed, with a flag that mutes errors about their values. Names resolve through a chain of
 * Scopes, innermost first, and each successful lookup marks its variable as used.
 */
#include "engine/assets/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/Text.h"

namespace engine {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameChar(char c) {
    // std::isalnum is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// A recursive-descent evaluator over the text of one scalar.
class Evaluator {
public:
    Evaluator(const Node& scalar, const Scope& scope)
        : scalar_(scalar), scope_(scope), rest_(scalar.text()) {}

    Node substituteAll() {
        std::string text;
        while (!rest_.empty()) {
            // A doubled dollar sign stands for one: "a$$b" becomes "a$b".
            if (rest_.front() != '$' || rest_.starts_with("$$")) {
                text += rest_.front();
                rest_.remove_prefix(rest_.front() == '$' ? 2 : 1);
                continue;
            }
            // An expression that makes up the whole scalar returns its value untouched, so a list
            // or number keeps its kind; otherwise the pieces are joined as text. Outside
            // parentheses only a bare name is read: "$pos.x" is the variable pos followed by the
            // text ".x".
            const bool atStart = rest_.size() == scalar_.text().size();
            rest_.remove_prefix(1);
            Node value = accept("(") ? parenthesised() : variable(name());
            if (atStart && rest_.empty()) return value;
            if (!value.isEmpty()) text += value.text();
        }
        return Node::scalar(std::move(text), scalar_.source(), scalar_.isQuoted());
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        scalar_.fail(concat(problem, " in \"", scalar_.text(), "\""));
    }

    bool accept(std::string_view token) {
        // Leading blanks are dropped only if the token matches; otherwise the text stays as it
        // was. An empty token always matches and so just skips blanks.
        const std::string_view trimmed = rest_.substr(std::min(rest_.find_first_not_of(" \n"), rest_.size()));
        if (!trimmed.starts_with(token)) return false;
        rest_ = trimmed.substr(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(concat("expected ", token));
    }

    std::string_view take(std::size_t count) {
        // substr() clamps the count, so npos takes all that is left.
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view name() {
        const auto length = std::ranges::find_if_not(rest_, isNameChar) - rest_.begin();
        if (length == 0) fail("expected a name or a value");
        return take(static_cast<std::size_t>(length));
    }

    Node fromNumber(double value) const {
        if (!skipping_ && !std::isfinite(value)) fail("the result is not a number");
        return Node::number(value, scalar_.source());
    }

    Node fromBool(bool value) const { return Node::scalar(value ? "true" : "false", scalar_.source()); }

    double toNumber(const Node& value) const {
        if (skipping_) return 0.0;
        if (!value.isNumber()) fail("expected a number");
        return value.asNumber();
    }

    /// Parses a branch; one that is not taken may name members that do not exist.
    Node branch(bool taken, Node (Evaluator::*rule)()) {
        // Inside a skipped branch, nested branches stay skipped even if their own condition holds.
        const bool wasSkipping = std::exchange(skipping_, skipping_ || !taken);
        Node value = (this->*rule)();
        skipping_ = wasSkipping;
        return value;
    }

    Node parenthesised() {
        Node value = conditional();
        expect(")");
        return value;
    }

    Node conditional() {
        Node condition = either();
        if (!accept("?")) return condition;
        const bool holds = isTruthy(condition);
        // Both branches have to be parsed to find where the expression ends. The second may be
        // another conditional, so "a ? b : c ? d : e" groups to the right.
        const Node ifTrue = branch(holds, &Evaluator::conditional);
        expect(":");
        const Node ifFalse = branch(!holds, &Evaluator::conditional);
        return holds ? ifTrue : ifFalse;
    }

    Node either() {
        Node left = both();
        while (accept("||")) {
            // The result is an operand, not a bool: "0 || 5" gives 5. The right side is skipped
            // when the left already decides.
            const Node right = branch(!isTruthy(left), &Evaluator::both);
            if (!isTruthy(left)) left = right;
        }
        return left;
    }

    Node both() {
        Node left = comparison();
        while (accept("&&")) {
            // Likewise "2 && 3" gives 3, and "0 && x" gives 0 even if x is unknown.
            const Node right = branch(isTruthy(left), &Evaluator::comparison);
            if (isTruthy(left)) left = right;
        }
        return left;
    }

    Node comparison() {
        Node left = sum();
        // The two-character operators come before "<" and ">", which would otherwise match their
        // first character and leave the "=" behind. Comparisons do not chain: "1 < 2 < 3" fails at
        // the second "<".
        if (accept("==")) return fromBool(areEqual(left, sum()));
        if (accept("!=")) return fromBool(!areEqual(left, sum()));
        if (accept("<=")) return fromBool(toNumber(left) <= toNumber(sum()));
        if (accept(">=")) return fromBool(toNumber(left) >= toNumber(sum()));
        if (accept("<")) return fromBool(toNumber(left) < toNumber(sum()));
        if (accept(">")) return fromBool(toNumber(left) > toNumber(sum()));
        return left;
    }

    Node sum() {
        Node left = product();
        // Looping instead of recursing groups to the left: "10 - 3 - 2" is 5.
        while (true) {
            if (accept("+")) {
                left = fromNumber(toNumber(left) + toNumber(product()));
            } else if (accept("-")) {
                left = fromNumber(toNumber(left) - toNumber(product()));
            } else {
                return left;
            }
        }
    }

    Node product() {
        Node left = unary();
        while (true) {
            if (accept("*")) {
                left = fromNumber(toNumber(left) * toNumber(unary()));
            } else if (accept("/")) {
                left = fromNumber(toNumber(left) / toNumber(unary()));
            } else if (accept("%")) {
                // fmod also takes fractions and keeps the sign of the left side: "-7 % 3" is -1
                // and "5.5 % 2" is 1.5.
                left = fromNumber(std::fmod(toNumber(left), toNumber(unary())));
            } else {
                return left;
            }
        }
    }

    Node unary() {
        if (accept("-")) return fromNumber(-toNumber(unary()));
        if (accept("!")) return fromBool(!isTruthy(unary()));
        Node value = primary();
        // Members bind tighter than a sign, so "-pos.x" negates x. A parenthesised member is a
        // computed index, as in "list.(index + 1)".
        while (accept("."))
            value = member(value, accept("(") ? toText(toNumber(parenthesised())) : std::string(name()));
        return value;
    }

    Node primary() {
        if (accept("(")) return parenthesised();
        if (accept("'")) {
            // There are no escapes. If the closing quote is missing, everything left is taken and
            // expect() fails.
            const std::string_view text = take(rest_.find('\''));
            expect("'");
            return Node::scalar(std::string(text), scalar_.source(), true);
        }
        // The checks below look at the very next character, and name() does not skip blanks
        // itself.
        accept("");
        if (!rest_.empty() && (isDigit(rest_.front()) || rest_.front() == '.')) {
            double value = 0.0;
            const auto parsed = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
            take(static_cast<std::size_t>(parsed.ptr - rest_.data()));
            return fromNumber(value);
        }
        accept("$");
        const std::string_view word = name();
        if (word == "true" || word == "false") return fromBool(word == "true");
        // The "(" is consumed here, so function() has to consume only the closing one.
        return accept("(") ? fromNumber(function(word)) : variable(word);
    }

    double function(std::string_view word) {
        constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
        if (word == "count") {
            const Node value = parenthesised();
            return static_cast<double>(value.isScalar() ? value.text().size() : value.items().size());
        }
        const double first = toNumber(conditional());
        if (word == "min" || word == "max") {
            expect(",");
            const double second = toNumber(parenthesised());
            return word == "min" ? std::min(first, second) : std::max(first, second);
        }
        // Everything below takes a single argument, with angles in degrees: "sin(90)" is 1. An
        // unknown function fails even in a skipped branch.
        expect(")");
        if (word == "sin") return std::sin(first * kRadiansPerDegree);
        if (word == "cos") return std::cos(first * kRadiansPerDegree);
        if (word == "sqrt") return std::sqrt(first);
        if (word == "abs") return std::abs(first);
        if (word == "floor") return std::floor(first);
        fail(concat("unknown function \"", word, "\""));
    }

    Node variable(std::string_view word) const {
        const Scope::Variable* found = scope_.find(word);
        if (!found && skipping_) return {};
        if (!found) fail(concat("unknown variable \"", word, "\""));
        // Skipped branches mark variables too, so a column named only in a branch not taken still
        // counts as read.
        found->markUsed();
        return found->value;
    }

    Node member(const Node& value, std::string_view word) const {
        if (skipping_) return {};
        if (value.isMap()) return value.at(word);
        // "x" to "w" mean 0 to 3. from_chars leaves the index alone if the word does not start
        // with a digit, so "y" stays 1, "12" becomes 12, and "up" stays npos, which the bounds
        // check rejects.
        std::size_t index = word.size() == 1 ? std::string_view("xyzw").find(word) : std::string_view::npos;
        std::from_chars(word.data(), word.data() + word.size(), index);
        if (!value.isList() || index >= value.items().size()) fail(concat("no member \"", word, "\""));
        return value.items()[index];
    }

    const Node& scalar_;
    const Scope& scope_;
    std::string_view rest_;
    bool skipping_ = false;
};

}  // namespace

void Scope::set(Variable variable) {
    // Looks only at this scope's own variables; one of the same name further out is hidden, not
    // changed.
    const auto existing = std::ranges::find(variables_, variable.name, &Variable::name);
    if (existing == variables_.end()) {
        variables_.push_back(std::move(variable));
    } else {
        *existing = std::move(variable);
    }
}

const Scope::Variable* Scope::find(std::string_view name) const {
    const auto found = std::ranges::find(variables_, name, &Variable::name);
    // The pointer leads into a vector, so a later set() on that scope can invalidate it.
    if (found != variables_.end()) return &*found;
    return outer_ ? outer_->find(name) : nullptr;
}

Node substitute(const Node& scalar, const Scope& scope) {
    // Returning the very same node lets lists and maps in Definitions recognise that nothing
    // changed.
    return scalar.text().find('$') == std::string::npos ? scalar : Evaluator(scalar, scope).substituteAll();
}

bool isTruthy(const Node& value) {
    // Zero, empty text, the word "false" and anything empty count as false; other text, even "no",
    // counts as true.
    if (value.isNumber()) return value.asNumber() != 0.0;
    if (value.isScalar()) return !value.text().empty() && value.text() != "false";
    return (value.isList() && !value.items().empty()) || (value.isMap() && !value.entries().empty());
}

bool areEqual(const Node& a, const Node& b) {
    // Numbers compare by value, so 1 equals 1.0. Unless both sides are scalars, they are equal
    // only when both count as false: an empty list equals 0, but a filled list does not equal even
    // itself.
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    return a.isScalar() && b.isScalar() ? a.text() == b.text() : !isTruthy(a) && !isTruthy(b);
}

}  // namespace engine
