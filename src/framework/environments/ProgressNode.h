#pragma once

#include "framework/Prelude.h"

namespace framework {

struct ProgressData {
    std::optional<std::string> ProgressTitle;
    /// Of the whole tree, from 0 to 1.
    float Value = 0;
};

class ProgressHandler;

/// A handle to one phase of a load. Every child has an equal share of its parent, split among its steps.
/// A node never counts for more than its share: steps or completions past its end add nothing.
/// A default node is absent: its operations do nothing and its children are absent too.
class ProgressNode {
public:
    static constexpr float FullProgress = 1;

    explicit operator bool() const { return _node != nullptr; }

    ProgressNode CreateChild(std::optional<std::string> name = {}, int count = 1) const;
    /// Untitled children of one step each.
    std::vector<ProgressNode> CreateChildren(size_t count) const;
    void CompleteStep() const;
    void CompleteAll() const;
    void SetTitle() const;

private:
    friend class ProgressHandler;
    struct Node;

    void Propagate(float amount) const;

    std::shared_ptr<Node> _node;
};

/// Receives every report of one progress tree. It must outlive the tree's nodes.
class ProgressHandler {
public:
    ProgressNode CreateNode(std::optional<std::string> name = {});
    void SendProgress(const ProgressData& progressData);
    void SendTitle(std::optional<std::string> title);

    Event<const ProgressData&> OnProgressChanged;

private:
    float _lastProgress = 0;
};

} // namespace framework
