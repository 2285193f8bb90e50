#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// The variables that one place in an asset sees; those of `outer` show through.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    struct Variable {
        std::string name;
        Node value;
        bool* used = nullptr;     ///< set when something takes it, so that a misspelt one is noticed
        bool isArgument = false;  ///< given by a `with`

        void markUsed() const {
            if (used) *used = true;
        }
    };

    /// Replaces this scope's own variable of that name.
    void set(Variable variable);
    const Variable* find(std::string_view name) const;
    const std::vector<Variable>& own() const { return variables_; }

private:
    const Scope* outer_;
    std::vector<Variable> variables_;
};

/// Replaces each `$name` and `$(expression)` in a scalar; Assets describes the language.
Node substitute(const Node& scalar, const Scope& scope);

/// False for `false`, 0 and anything empty.
bool isTruthy(const Node& value);
bool areEqual(const Node& a, const Node& b);

}  // namespace engine
