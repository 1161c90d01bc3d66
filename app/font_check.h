#pragma once
// The window's text is Japanese; without a face that has its characters every
// label would be a row of empty boxes. Asked once the application object
// (and with it the font database) exists.
namespace velra::app {

bool JapaneseFaceInstalled();

}  // namespace velra::app
