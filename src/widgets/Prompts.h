#pragma once
// The message boxes. Each runs modally over the active window, with the application's name as
// its caption; the texts are shown as given.

#include <QString>

bool PromptYesNo(const QString& text);    // question; true on "Yes"
bool PromptOKCancel(const QString& text); // question; true on "OK"
void PromptOK(const QString& text);       // information, one "OK" button
void Exclamation(const QString& text);    // exclamation, one "OK" button
