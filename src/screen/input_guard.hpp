#pragma once
// The interactive modes read their keys from the console: with standard input redirected
// (KARDOLEN < NUL) they end at once with one line; returns otherwise.
void InputGuard();
