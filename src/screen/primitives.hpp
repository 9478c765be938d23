#pragma once
// The screen primitives every screen is drawn with. Coordinates are full-screen, columns
// 1-80 and rows 1-25; colours are the sixteen text-mode colours.
#include <stdint.h>

#include "platform/text.hpp"

void WriteAt(uint8_t x, uint8_t y, const Text& text);
void WriteAt(uint8_t x, uint8_t y, const char* text);
void WriteCentred(uint8_t y, const Text& text, uint8_t fg, uint8_t bg);
void WriteCentred(uint8_t y, const char* text, uint8_t fg, uint8_t bg);
void ClearRegion(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t bg);
void DrawFramedWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t fg, uint8_t bg);
void WriteDirect(uint8_t x, uint8_t y, const Text& text, uint8_t fg, uint8_t bg);
void WriteDirect(uint8_t x, uint8_t y, const char* text, uint8_t fg, uint8_t bg);
void RecolourRun(uint8_t x1, uint8_t x2, uint8_t y);
void SetCursorVisible(uint8_t on);
// The whole screen blank in DOS's light grey on black, the text window the whole screen:
// the screen as the program leaves it to DOS.
void ClearScreenForDos();
void FillDesktop();
void DrawChoiceBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
void MarkChoice(uint8_t which, uint8_t y);
void UnmarkChoice(uint8_t which, uint8_t y);
Text IntToText(int16_t n);
