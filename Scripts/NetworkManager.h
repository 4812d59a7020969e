#pragma once
// The no-connection notice: shown in every frame in which the device reports no reachable
// network, hidden for any kind of connection. Sits on an object that stays shown.

#include "Scripts/Common.h"

namespace game {

class NetworkManager : public Behaviour {
public:
    SV_FIELD(ObjectRef, networkPanel);

protected:
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }
};

}  // namespace game
