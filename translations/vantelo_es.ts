<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>Show Progress</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>StaticURL</name>
    <message>
        <source>No mail program could be started to write to %1.

Please write to this address from your mail program.</source>
        <translation>No se pudo abrir ningún programa de correo para escribir a %1.

Escriba a esta dirección desde su programa de correo.</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>El escritorio no pudo abrir %1.</translation>
    </message>
    <message>
        <source>Vantelo</source>
        <translation>Vantelo</translation>
    </message>
</context>
</TS>
