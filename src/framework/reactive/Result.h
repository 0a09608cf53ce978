#pragma once

#include <optional>
#include <string>
#include <utility>

namespace framework {

/// The outcome of an operation: a value, or an error message.
template <class T = void>
class Result {
public:
    static Result Success(T value) { return Result(std::move(value), std::nullopt); }
    static Result Failure(std::string errorMessage) { return Result(T{}, std::move(errorMessage)); }

    bool IsSuccess() const { return !_errorMessage; }
    const T& Value() const { return _value; }
    /// Empty for a success.
    std::string ErrorMessage() const { return _errorMessage.value_or(""); }

private:
    Result(T value, std::optional<std::string> errorMessage)
        : _value(std::move(value)), _errorMessage(std::move(errorMessage)) {}

    T _value;
    std::optional<std::string> _errorMessage;
};

/// The outcome of an operation that yields no value.
template <>
class Result<void> {
public:
    static Result Success() { return Result(std::nullopt); }
    static Result Failure(std::string errorMessage) { return Result(std::move(errorMessage)); }

    bool IsSuccess() const { return !_errorMessage; }
    /// Empty for a success.
    std::string ErrorMessage() const { return _errorMessage.value_or(""); }

private:
    explicit Result(std::optional<std::string> errorMessage) : _errorMessage(std::move(errorMessage)) {}

    std::optional<std::string> _errorMessage;
};

} // namespace framework
