#include "yk/ui/YkNode.h"

#include "yk/util/Layout.h"

namespace {

/// Offers a call to the children that implement its interface, until one handles it.
template <class Interface, class... Parameters>
bool offer(Node& node, bool (Interface::*call)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    return node.anyChild([&](Node* child) {
        auto* handler = dynamic_cast<Interface*>(child);
        return handler && (handler->*call)(arguments...);
    });
}

void tellAll(Node& node, void (YkCanUpdateByData::*call)()) {
    node.forEachChild([&](Node* child) {
        if (auto* listener = dynamic_cast<YkCanUpdateByData*>(child)) (listener->*call)();
    });
}

} // namespace

template <class Base>
bool YkRelay<Base>::onReceiveNetResponse(YkProtocol* reply) {
    return offer(*this, &YkCanHandleNetworkResult::onReceiveNetResponse, reply);
}

template <class Base>
bool YkRelay<Base>::onReceiveNetNotify(YkProtocol* push) {
    return offer(*this, &YkCanHandleNetworkResult::onReceiveNetNotify, push);
}

template <class Base>
bool YkRelay<Base>::onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) {
    return offer(*this, &YkCanHandleNetworkResult::onNetStatusChanged, status, protocol);
}

template <class Base>
bool YkRelay<Base>::onDataReceived(int byteCount) {
    return offer(*this, &YkCanHandleNetworkResult::onDataReceived, byteCount);
}

template <class Base>
bool YkRelay<Base>::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    return offer(*this, &YkCanHandleMessageResult::onMessageLayerResult, button, tag, userObject);
}

template <class Base>
void YkRelay<Base>::updateByData() {
    tellAll(*this, &YkCanUpdateByData::updateByData);
}

template <class Base>
void YkRelay<Base>::updateByDataPeriod() {
    tellAll(*this, &YkCanUpdateByData::updateByDataPeriod);
}

template class YkRelay<Node>;
template class YkRelay<Layer>;

void YkNode::setOpacity(uint8_t opacity) {
    for (Node* child : getChildren()) child->setOpacity(opacity);
    Node::setOpacity(opacity);
}

Rect YkNode::getVisibleRegion() const {
    return Utils::getVisibleRegion(this);
}
