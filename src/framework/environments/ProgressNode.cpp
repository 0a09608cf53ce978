#include "framework/environments/ProgressNode.h"

namespace framework {

struct ProgressNode::Node {
    ProgressHandler* Handler = nullptr;
    std::optional<std::string> Name;
    std::shared_ptr<Node> Parent;
    int Steps = 0;
    int ChildCount = 0;
    /// How much of the node is done, from its own steps and its children's: never more than the whole.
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
    // A node that is done already adds nothing, however often it is completed.
    Node* node = _node.get();
    while (true) {
        if (node->Value + amount > FullProgress)
            amount = std::max(FullProgress - node->Value, 0.0f);
        node->Value = std::min(node->Value + amount, FullProgress);
        if (!node->Parent)
            break;
        node = node->Parent.get();
        // Each parent passes on one share of its own, 1 over its number of children.
        amount *= 1.0f / static_cast<float>(node->ChildCount);
    }
    _node->Handler->SendProgress({_node->Name, node->Value});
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
