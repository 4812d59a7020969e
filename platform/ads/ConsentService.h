#pragma once
// PLACEHOLDER until the consent service lands.
namespace sv {
class ConsentService {};
}  // namespace sv
