#pragma once
// The guild screens' component types, registered by name for their templates.
namespace TzUI {

void RegisterGuildComponents();

}  // namespace TzUI
