/*
 * Calculates an infix expression in one pass, with a stack of values and a stack of waiting
 * operators. RPN::Calculate cuts the text into numbers and operators and feeds them to Evaluation,
 * which applies a waiting operator as soon as a later one does not bind more tightly. Finish
 * applies what is left and returns the top value. CompositeUnlock uses it for conditions that mix
 * "&" and "|".
 */
#include "data/unlocks/RPN.h"

#include "framework/Prelude.h"

#include <unordered_map>

namespace data {
namespace {

/// In rising order of priority.
constexpr std::string_view Operators = "()+-|&*/^";
// There is no minus here, so a minus is always an operator with two operands: "0-1" works, while
// "-1" fails for lack of one.
constexpr std::string_view NumberStarts = "0123456789%";
constexpr std::string_view NumberEnds = " =()+-|&*/^";

// "50%" gives 0.5, and a comma counts as a decimal point, so "2,5" is 2.5. Text that does not
// parse as a number counts as 0.
double ParseNumber(std::string_view text) {
    const size_t percent = text.find('%');
    const double value = strings::ParseReal(strings::ReplaceAll(text.substr(0, percent), ",", ".")).value_or(0);
    return percent == text.npos ? value : value / 100;
}

double Apply(char symbol, double left, double right) {
    switch (symbol) {
    case '+': return left + right;
    case '-': return left - right;
    case '*':
    case '&': return left * right;
    case '/': return left / right;
    case '^': return std::pow(left, right);
    case '|': return std::max(left, right);
    default: Fail("The expression has an unclosed parenthesis");
    }
}

/// Applies each operator at the moment when it would be written in postfix order.
class Evaluation {
public:
    void PushNumber(double value) { _values.push_back(value); }

    void PushOperator(char symbol) {
        if (symbol != '(') {
            // The position in Operators is the priority. In "2^3*50%" the "*" (6) finds "^" (8)
            // waiting, so 2^3 is applied first, and 8 times 0.5 gives 4. Equal positions apply
            // too, which makes "8-3-2" 3 and not 7. An opening parenthesis has position 0 and
            // stops the loop, even for the closing one at 1.
            while (!_operators.empty() && Operators.find(_operators.back()) >= Operators.find(symbol))
                ApplyTop();
        }
        if (symbol != ')')
            _operators.push_back(symbol);
        else if (_operators.empty())
            Fail("The expression closes a parenthesis that is not open");
        else
            _operators.pop_back();
    }

    double Finish() {
        while (!_operators.empty())
            ApplyTop();
        return PopValue();
    }

private:
    void ApplyTop() {
        // The right operand was pushed last and comes off first; swapping the two lines would turn
        // 8-3 into 3-8.
        const double right = PopValue();
        const double left = PopValue();
        _values.push_back(Apply(_operators.back(), left, right));
        _operators.pop_back();
    }

    double PopValue() {
        if (_values.empty())
            Fail("The expression lacks an operand");
        const double value = _values.back();
        _values.pop_back();
        return value;
    }

    std::vector<double> _values;
    std::string _operators;
};

} // namespace

double RPN::Calculate(std::string_view expression) {
    // Conditions test the same few patterns of 0s and 1s again and again, so every result is kept.
    static std::unordered_map<std::string, double> results;
    // Copied now, because the loop below eats the expression up from the front.
    std::string key(expression);
    if (const auto known = results.find(key); known != results.end())
        return known->second;

    Evaluation evaluation;
    while (!expression.empty()) {
        const char symbol = expression.front();
        // Stays 1 for operators and for characters that are neither, such as spaces, which are
        // skipped. A number is at least as long, since no character in NumberStarts is also in
        // NumberEnds, so the loop always moves on.
        size_t length = 1;
        if (NumberStarts.find(symbol) != NumberStarts.npos) {
            length = std::min(expression.find_first_of(NumberEnds), expression.size());
            evaluation.PushNumber(ParseNumber(expression.substr(0, length)));
        } else if (Operators.find(symbol) != Operators.npos) {
            evaluation.PushOperator(symbol);
        }
        expression.remove_prefix(length);
    }
    const double result = evaluation.Finish();
    results.emplace(std::move(key), result);
    return result;
}

} // namespace data
