#pragma once
// Enters the component types of the login and character creation scenes and
// screens for templates.
void RegisterLoginComponents();
