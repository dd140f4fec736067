#pragma once
// Enters the component types of the login and character creation scenes and
// screens, the options and portrait windows and the profiles for templates.
void RegisterLoginComponents();
