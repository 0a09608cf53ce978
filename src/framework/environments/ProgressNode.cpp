#include "framework/environments/ProgressNode.h"

namespace framework {

struct ProgressNode::Node {
    ProgressHandler* Handler = nullptr;
    std::optional<std::string> Name;
    std::shared_ptr<Node> Parent;
    int Steps = 0;
    int ChildCount = 0;
    /// How much of the node its own steps have done, never more than the whole. A root's also counts everything below.
    float Value = 0;
};

ProgressNode ProgressNode::CreateChild(std::optional<std::string> name, int count) const {
    if (!_node)
        return {};
    if (_node->Steps > 1)
        Fail("Can't create a child for the node that has count isn't equal 1");
    ProgressNode child = _node->Handler->CreateNode(std::move(name));
    child._node->Parent = _node;
    child._node->Steps = count;
    ++_node->ChildCount;
    return child;
}

std::vector<ProgressNode> ProgressNode::CreateChildren(size_t count) const {
    std::vector<ProgressNode> children;
    while (children.size() < count)
        children.push_back(CreateChild());
    return children;
}

void ProgressNode::CompleteStep() const {
    if (_node)
        Propagate(FullProgress / static_cast<float>(std::max(_node->Steps, 1)));
}

void ProgressNode::CompleteAll() const {
    if (_node)
        Propagate(FullProgress - _node->Value);
}

void ProgressNode::SetTitle() const {
    if (_node)
        _node->Handler->SendTitle(_node->Name);
}

void ProgressNode::Propagate(float amount) const {
    // A node adds only what is left of it, however often it is completed.
    amount = std::max(std::min(amount, FullProgress - _node->Value), 0.0f);
    _node->Value += amount;
    Node* root = _node.get();
    while (root->Parent) {
        root = root->Parent.get();
        // Each parent passes on one share of its own, 1 over its number of children.
        amount *= 1.0f / static_cast<float>(root->ChildCount);
    }
    // Children made late are weighed as they come, so that their sum may go past the whole.
    if (root != _node.get())
        root->Value = std::min(root->Value + amount, FullProgress);
    _node->Handler->SendProgress({_node->Name, root->Value});
}

ProgressNode ProgressHandler::CreateNode(std::optional<std::string> name) {
    ProgressNode root;
    root._node = std::make_shared<ProgressNode::Node>(ProgressNode::Node{this, std::move(name)});
    return root;
}

void ProgressHandler::SendProgress(const ProgressData& progressData) {
    OnProgressChanged.Invoke(progressData);
    _lastProgress = progressData.Value;
}

void ProgressHandler::SendTitle(std::optional<std::string> title) {
    OnProgressChanged.Invoke({std::move(title), _lastProgress});
}

} // namespace framework
