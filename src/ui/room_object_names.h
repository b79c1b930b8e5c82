// What a screen reader calls the objects of the room. Most objects have no tooltip, and a tooltip
// such as "On/Off" says what a click does but not what is clicked; this table says what each is.
#pragma once

#include <QString>
#include <string>

namespace tav {

// The spoken name of a room object ("Кровать", "Юбка 3"); empty for decoration nobody needs to
// hear about (walls, hangers, the desk's parts).
QString RoomObjectName(const std::string& name);

// Objects that are parts of one thing and do the same when clicked (the pillows and the bedding,
// a door and its handle, the four foam pictures) are one thing to a keyboard or a screen reader:
// the name of the part that stands for them all. Any other object stands for itself.
std::string RoomObjectGroup(const std::string& name);

}  // namespace tav
