#pragma once
// PLACEHOLDER until the ad network lands: the offline ad network service.
namespace sv {
class AdNetwork {};
}  // namespace sv
