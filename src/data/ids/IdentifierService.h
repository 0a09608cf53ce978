#pragma once

namespace data {

/// Hands out the ids of battle entities: 2, 3, 4 and so on, never twice.
class IIdentifierService {
public:
    virtual ~IIdentifierService() = default;
    virtual int Next() = 0;
};

class IdentifierService final : public IIdentifierService {
public:
    int Next() override { return ++_lastId; }

private:
    int _lastId = 1;
};

} // namespace data
