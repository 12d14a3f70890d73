#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

// Object names for a window's controls, so that tests, tools and style rules find a control the Qt way
// (findChild) without reaching into the window: a control is named after its member, an element of a
// control array as its accessor is called.
namespace ControlNames {

using Named = std::pair<QObject*, const char*>;

// Spelling the member once keeps its name and its object name from drifting apart.
#define CONTROL_NAMED(member) ControlNames::Named(member, #member)

inline void nameAfterMembers(std::initializer_list<Named> named) {
  for (const auto& [object, member] : named) object->setObjectName(QString::fromLatin1(member));
}

// "GraphCanvas(2)": a bare number would let element 2 of Line1 take the name of the member Line12.
template <typename Control, std::size_t N>
void nameElements(const std::array<Control*, N>& elements, const char* accessor) {
  for (std::size_t i = 0; i < N; ++i)
    elements[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(accessor)).arg(i));
}

}  // namespace ControlNames
