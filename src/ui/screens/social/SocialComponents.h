#pragma once
// The component types of the mail and chat screens, their rows and the hub's
// chat pieces, registered for their templates.
namespace TzUI {

void RegisterSocialComponents();

}  // namespace TzUI
