<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Background</name>
    <message>
        <source>Background Bitmap</source>
        <translation>Hintergrundbild der Grafik</translation>
    </message>
</context>
<context>
    <name>Backgroundpicture</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file is not a BMP, ICO, JPEG or PNG picture.</source>
        <translation>Die Datei ist kein BMP-, ICO-, JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>The picture could not be loaded:
</source>
        <translation>Das Bild konnte nicht geladen werden:
</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>Chartinteraction</name>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>HR: </source>
        <translation>HF: </translation>
    </message>
    <message>
        <source>Speed/cad.: </source>
        <translation>Tempo/TF: </translation>
    </message>
</context>
<context>
    <name>Chartsummary</name>
    <message>
        <source>heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 %2 to %3, average %4</source>
        <translation>%1 %2 bis %3, Mittel %4</translation>
    </message>
    <message>
        <source>%1 over %2 to %3, %4 points</source>
        <translation>%1 von %2 bis %3, %4 Punkte</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>%1, highest at %2 Hz</source>
        <translation>%1, am höchsten bei %2 Hz</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>Filecommands</name>
    <message>
        <source>Read-only: line %1 has %2 characters; every line is shown cut to %3.</source>
        <translation>Schreibgeschützt: Zeile %1 hat %2 Zeichen; jede Zeile wird auf %3 gekürzt gezeigt.</translation>
    </message>
    <message>
        <source>Did not find the attached file!</source>
        <translation>Die angegebene Pulsdatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The graphs use the whole file.</source>
        <translation>Die Grafiken verwenden die ganze Datei.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Starttime: </source>
        <translation>Startzeit: </translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Intervall: </translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Messwerte: </translation>
    </message>
    <message>
        <source>Total time: </source>
        <translation>Gesamtzeit: </translation>
    </message>
    <message>
        <source>Interval </source>
        <translation>Intervall </translation>
    </message>
    <message>
        <source>Open Vektafile</source>
        <translation>Vekta-Datei öffnen</translation>
    </message>
    <message>
        <source>Workouts|*.hrm;*.fit;*.tcx;*.gpx|HRM files|*.hrm|FIT files|*.fit|TCX files|*.tcx|GPX files|*.gpx|All files|*.*</source>
        <translation>Trainingseinheiten|*.hrm;*.fit;*.tcx;*.gpx|HRM-Dateien|*.hrm|FIT-Dateien|*.fit|TCX-Dateien|*.tcx|GPX-Dateien|*.gpx|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Not enough memory to open the file: it needs about %1 MB, and %2 MB can be had.</source>
        <translation>Nicht genug Speicher, um die Datei zu öffnen: Sie braucht etwa %1 MB, und %2 MB sind zu haben.</translation>
    </message>
    <message>
        <source>Line %1 holds a character that the file cannot store: “%2” (%3).
Save anyway with “?” in place of each such character?</source>
        <translation>Zeile %1 enthält ein Zeichen, das die Datei nicht speichern kann: „%2“ (%3).
Trotzdem speichern, mit „?“ an Stelle jedes solchen Zeichens?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Another program has changed the file since it was opened or saved:
%1
Do you want to overwrite those changes, or reload the file and discard your edits?</source>
        <translation>Ein anderes Programm hat die Datei geändert, seit sie geöffnet oder gespeichert wurde:
%1
Möchten Sie diese Änderungen überschreiben oder die Datei neu laden und Ihre Bearbeitung verwerfen?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>The editor shows the file cut and cannot save it.</source>
        <translation>Der Editor zeigt die Datei gekürzt und kann sie nicht speichern.</translation>
    </message>
    <message>
        <source>The text is still being loaded.</source>
        <translation>Der Text wird noch geladen.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta-Dateien|*.hrm|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The file is a %1 file and is not written over; choose another name.</source>
        <translation>Die Datei ist eine %1-Datei und wird nicht überschrieben; wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The edited text has not been saved. Do you want to save it?</source>
        <translation>Der bearbeitete Text ist nicht gespeichert. Möchten Sie ihn speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>Filetexts</name>
    <message>
        <source>This is not an ordinary file (but a folder, a device or a pipe).</source>
        <translation>Das ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Die Datei ist größer als 1 GiB.</translation>
    </message>
    <message>
        <source>The file is %1 text, which HRM files are not.</source>
        <translation>Die Datei ist %1-Text, was HRM-Dateien nie sind.</translation>
    </message>
    <message>
        <source>Did not find the attached file!</source>
        <translation>Die angegebene Pulsdatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The file&apos;s %1 header cannot be read.</source>
        <translation>Der %1-Kopf der Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 file holds no records.</source>
        <translation>Die %1-Datei enthält keine Messungen.</translation>
    </message>
    <message>
        <source>The %1 file is not well-formed XML before its first record.</source>
        <translation>Die %1-Datei ist vor ihrer ersten Messung kein wohlgeformtes XML.</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>Cadencezones</source>
        <translation>Trittfrequenzzonen</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>No thresholds: only %1 windows with less than 5 % artefacts, 10 are needed</source>
        <translation>Keine Schwellen: nur %1 Fenster mit weniger als 5 % Artefakten, mindestens 10 sind nötig</translation>
    </message>
    <message>
        <source>No thresholds: r² %1 is below %2</source>
        <translation>Keine Schwellen: r² %1 liegt unter %2</translation>
    </message>
    <message>
        <source>No thresholds: α1 does not fall as the heart rate rises</source>
        <translation>Keine Schwellen: α1 fällt nicht, wenn die Herzfrequenz steigt</translation>
    </message>
    <message>
        <source>r² %1 over %2 windows</source>
        <translation>r² %1 über %2 Fenster</translation>
    </message>
    <message>
        <source>Aerobic threshold ≈ %1 bpm (α1&#xa0;%2)</source>
        <translation>Aerobe Schwelle ≈ %1 S/min (α1&#xa0;%2)</translation>
    </message>
    <message>
        <source>Anaerobic threshold ≈ %1 bpm (α1&#xa0;%2)</source>
        <translation>Anaerobe Schwelle ≈ %1 S/min (α1&#xa0;%2)</translation>
    </message>
</context>
<context>
    <name>MainChart</name>
    <message>
        <source>HR</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Artefacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>km/t</source>
        <comment>the unit of speed</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>The file %1 no longer exists and has been removed from the recent files.</source>
        <translation>Die Datei %1 gibt es nicht mehr; sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta-Dateien|*.hrm|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>Newfiledialog</name>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta-Dateien|*.hrm|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Outputactions</name>
    <message>
        <source>Add a comment to the report</source>
        <translation>Einen Kommentar zum Bericht hinzufügen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No printer is installed; nothing was printed.</source>
        <translation>Es ist kein Drucker eingerichtet; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Save as bitmap</source>
        <translation>Als Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
</context>
<context>
    <name>Preferencetexts</name>
    <message>
        <source>There is no configuration folder, so the preferences cannot be saved.</source>
        <translation>Es gibt keinen Konfigurationsordner, daher können die Einstellungen nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder for the preferences could not be created:</source>
        <translation>Der Ordner für die Einstellungen konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>The preferences file is not a regular file and is not used:</source>
        <translation>Die Einstellungsdatei ist keine gewöhnliche Datei und wird nicht verwendet:</translation>
    </message>
    <message>
        <source>The preferences could not be saved: a folder has the file&apos;s name:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Ein Ordner trägt den Namen der Datei:</translation>
    </message>
    <message>
        <source>The preferences file could not be read and is left unchanged:</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden und bleibt unverändert:</translation>
    </message>
    <message>
        <source>The unreadable preferences file could not be copied to</source>
        <translation>Die unlesbare Einstellungsdatei konnte nicht kopiert werden nach</translation>
    </message>
    <message>
        <source>It is left unchanged.</source>
        <translation>Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in</translation>
    </message>
    <message>
        <source>The preferences file %1 is a symbolic link to %2, which is not a regular file of your own. Neither is changed, and the preferences have not been saved.</source>
        <translation>Die Einstellungsdatei %1 ist eine symbolische Verknüpfung auf %2, das keine gewöhnliche Datei von Ihnen ist. Keine der beiden wird geändert, und die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The preferences file %1 is larger than 1 MiB, more than preferences ever take, so it is hardly a preferences file. The preferences that can be read from it are used; File › Exit keeps the file as %2 and writes a new one.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB, mehr als Einstellungen je brauchen, und ist daher kaum eine Einstellungsdatei. Die Einstellungen, die sich daraus lesen lassen, werden verwendet; Datei › Beenden bewahrt die Datei als %2 auf und schreibt eine neue.</translation>
    </message>
    <message>
        <source>This preference could not be saved:</source>
        <translation>Diese Einstellung konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The old preferences file could not be read. It has been kept as</source>
        <translation>Die alte Einstellungsdatei konnte nicht gelesen werden. Sie wurde aufbewahrt als</translation>
    </message>
    <message>
        <source>and a new file has been written.</source>
        <translation>und eine neue Datei wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Print HRM file</source>
        <translation>HRM-Datei drucken</translation>
    </message>
    <message>
        <source>HRM Data</source>
        <translation>Pulsdaten</translation>
    </message>
    <message>
        <source>HR Splittimes</source>
        <translation>Herzfrequenz-Zwischenzeiten</translation>
    </message>
    <message>
        <source>Speed Splittimes</source>
        <translation>Geschwindigkeits-Zwischenzeiten</translation>
    </message>
    <message>
        <source>Total    Split   actual    min.   ave.   max.</source>
        <translation>Gesamt   Runde   aktuell   min.   Mittel   max.</translation>
    </message>
    <message>
        <source>Total   Split  km   km tot.   km/t (split)  km/t (tot.)</source>
        <translation>Gesamt   Runde  km   km ges.   km/h (Runde)  km/h (ges.)</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Starttime: </source>
        <translation>Startzeit: </translation>
    </message>
    <message>
        <source>Total time: </source>
        <translation>Gesamtzeit: </translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Intervall: </translation>
    </message>
    <message>
        <source>Zone 1: </source>
        <translation>Zone 1: </translation>
    </message>
    <message>
        <source>Zone 2: </source>
        <translation>Zone 2: </translation>
    </message>
    <message>
        <source>Zone 3:</source>
        <translation>Zone 3:</translation>
    </message>
    <message>
        <source>Data per point: </source>
        <translation>Messwerte je Punkt: </translation>
    </message>
    <message>
        <source>continued</source>
        <comment>the heading of a further page: file name (continued)</comment>
        <translation>Fortsetzung</translation>
    </message>
</context>
<context>
    <name>Reportform</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>The printer reported an error; nothing was printed.</source>
        <translation>Der Drucker meldete einen Fehler; es wurde nichts gedruckt.</translation>
    </message>
</context>
<context>
    <name>Savefilename</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Open a folder of workouts</source>
        <translation>Einen Ordner mit Trainingseinheiten öffnen</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files…</source>
        <translation>Lese %1 von %2 Dateien…</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lesen des Ordners</translation>
    </message>
    <message>
        <source>%1 workouts</source>
        <translation>%1 Trainingseinheiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sport or note</source>
        <translation>Sportart oder Notiz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>Strecke (km)</translation>
    </message>
    <message>
        <source>Average HR</source>
        <translation>Mittlere HF</translation>
    </message>
    <message>
        <source>Maximum HR</source>
        <translation>Maximale HF</translation>
    </message>
    <message>
        <source>TRIMP</source>
        <translation>TRIMP</translation>
    </message>
    <message>
        <source>RMSSD (ms)</source>
        <translation>RMSSD (ms)</translation>
    </message>
    <message>
        <source>Weekly training load (TRIMP)</source>
        <translation>Trainingsbelastung je Woche (TRIMP)</translation>
    </message>
    <message>
        <source>Fitness, fatigue and form</source>
        <translation>Fitness, Ermüdung und Form</translation>
    </message>
    <message>
        <source>Fitness (42 days)</source>
        <translation>Fitness (42 Tage)</translation>
    </message>
    <message>
        <source>Fatigue (7 days)</source>
        <translation>Ermüdung (7 Tage)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Morning HRV (RMSSD, ms)</source>
        <translation>Morgen-HRV (RMSSD, ms)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>7-day mean</source>
        <translation>Mittel über 7 Tage</translation>
    </message>
    <message>
        <source>60 days ± 1 SD</source>
        <translation>60 Tage ± 1 SD</translation>
    </message>
    <message>
        <source>60 days + 1 SD</source>
        <translation>60 Tage + 1 SD</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>UTF-16 or UTF-32 text, no workout file</source>
        <translation>UTF-16- oder UTF-32-Text, keine Trainingsdatei</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Die Datei enthält keine Messwerte.</translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Preview report…</source>
        <translation>Berichtsvorschau…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Save the season&apos;s report as PDF</source>
        <translation>Den Saisonbericht als PDF speichern</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Die Grafik als Bild speichern</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Couldn&apos;t launch default browser</source>
        <translation>Der Standardbrowser konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>Startfiles</name>
    <message>
        <source>Only the first file was opened. These files were left out:</source>
        <translation>Nur die erste Datei wurde geöffnet. Diese Dateien wurden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>Workoutexport</name>
    <message>
        <source>Not enough memory to draw the chart at %1×%2 pixels.</source>
        <translation>Nicht genug Speicher, um die Grafik mit %1×%2 Pixeln zu zeichnen.</translation>
    </message>
    <message>
        <source>It needs about %1 MB, and %2 MB can be had.</source>
        <translation>Sie braucht etwa %1 MB, und %2 MB sind zu haben.</translation>
    </message>
    <message>
        <source>Unknown picture type: %1 (use .png or .bmp)</source>
        <translation>Unbekannter Bildtyp: %1 (.png oder .bmp verwenden)</translation>
    </message>
    <message>
        <source>Invalid picture size</source>
        <translation>Ungültige Bildgröße</translation>
    </message>
</context>
<context>
    <name>Workoutfigures</name>
    <message>
        <source>The file ends early: %1 records read</source>
        <translation>Die Datei endet zu früh: %1 Messungen gelesen</translation>
    </message>
    <message>
        <source>The file&apos;s checksum does not match: %1 records read</source>
        <translation>Die Prüfsumme der Datei stimmt nicht: %1 Messungen gelesen</translation>
    </message>
    <message>
        <source>The file holds more records than are read: the first %1 read</source>
        <translation>Die Datei enthält mehr Messungen, als gelesen werden: die ersten %1 gelesen</translation>
    </message>
    <message>
        <source>The file is damaged: %1 records read</source>
        <translation>Die Datei ist beschädigt: %1 Messungen gelesen</translation>
    </message>
    <message>
        <source>Converted from %1</source>
        <translation>Umgewandelt aus %1</translation>
    </message>
    <message>
        <source>, moving %1</source>
        <translation>, in Bewegung %1</translation>
    </message>
    <message>
        <source>The file&apos;s heart rate is kept in a form not read</source>
        <translation>Die Herzfrequenz der Datei ist in einer Form gespeichert, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Die Datei enthält keine Messwerte.</translation>
    </message>
    <message>
        <source>The samples are not separated by tabs.</source>
        <translation>Die Messwerte sind nicht durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Messwerte: </translation>
    </message>
    <message>
        <source>Rise: </source>
        <translation>Anstieg: </translation>
    </message>
    <message>
        <source>Descent: </source>
        <translation>Abstieg: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>HR:    </source>
        <translation>HF:    </translation>
    </message>
    <message>
        <source>Kad.:  </source>
        <translation>TF:    </translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Tempo: </translation>
    </message>
    <message>
        <source>Alt.:  </source>
        <translation>Höhe:  </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Leistung: </translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>Radfahren</translation>
    </message>
    <message>
        <source>Swimming</source>
        <translation>Schwimmen</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>Hiking</source>
        <translation>Wandern</translation>
    </message>
    <message>
        <source>Rowing</source>
        <translation>Rudern</translation>
    </message>
    <message>
        <source>Skiing</source>
        <translation>Skilaufen</translation>
    </message>
    <message>
        <source>Multisport</source>
        <translation>Multisport</translation>
    </message>
    <message>
        <source>Other sport</source>
        <translation>Andere Sportart</translation>
    </message>
    <message>
        <source>Temp.: </source>
        <translation>Temp.: </translation>
    </message>
</context>
<context>
    <name>Zonepanel</name>
    <message>
        <source>Speedzones</source>
        <translation>Geschwindigkeitszonen</translation>
    </message>
    <message>
        <source>Cadencezones</source>
        <translation>Trittfrequenzzonen</translation>
    </message>
</context>
<context>
    <name>zorvan</name>
    <message>
        <source>The page could not be printed.</source>
        <translation>Die Seite konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>zorvan::HrvTab</name>
    <message>
        <source>HRV</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>Visible stretch</source>
        <translation>Sichtbarer Abschnitt</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Schläge</translation>
    </message>
    <message>
        <source>Artefacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Mean NN (ms)</source>
        <translation>Mittleres NN (ms)</translation>
    </message>
    <message>
        <source>Mean HR (bpm)</source>
        <translation>Mittlere HF (S/min)</translation>
    </message>
    <message>
        <source>SDNN (ms)</source>
        <translation>SDNN (ms)</translation>
    </message>
    <message>
        <source>RMSSD (ms)</source>
        <translation>RMSSD (ms)</translation>
    </message>
    <message>
        <source>pNN50 (%)</source>
        <translation>pNN50 (%)</translation>
    </message>
    <message>
        <source>SD1 (ms)</source>
        <translation>SD1 (ms)</translation>
    </message>
    <message>
        <source>SD2 (ms)</source>
        <translation>SD2 (ms)</translation>
    </message>
    <message>
        <source>LF (ms²)</source>
        <translation>LF (ms²)</translation>
    </message>
    <message>
        <source>HF (ms²)</source>
        <translation>HF (ms²)</translation>
    </message>
    <message>
        <source>LF/HF</source>
        <translation>LF/HF</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>LF and HF need a stretch of 2 minutes or more.</source>
        <translation>LF und HF brauchen einen Abschnitt von mindestens 2 Minuten.</translation>
    </message>
    <message>
        <source>Artefact correction</source>
        <translation>Artefaktkorrektur</translation>
    </message>
    <message>
        <source>How artefacts in the R-R intervals are found and corrected</source>
        <translation>Wie Artefakte in den R-R-Intervallen gefunden und korrigiert werden</translation>
    </message>
    <message>
        <source>Default (20 % from the local median)</source>
        <translation>Standard (20 % vom lokalen Median)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>How far a beat may differ from the local median</source>
        <translation>Wie weit ein Schlag vom lokalen Median abweichen darf</translation>
    </message>
    <message>
        <source>Very low (450 ms)</source>
        <translation>Sehr schwach (450 ms)</translation>
    </message>
    <message>
        <source>Low (350 ms)</source>
        <translation>Schwach (350 ms)</translation>
    </message>
    <message>
        <source>Medium (250 ms)</source>
        <translation>Mittel (250 ms)</translation>
    </message>
    <message>
        <source>Strong (150 ms)</source>
        <translation>Stark (150 ms)</translation>
    </message>
    <message>
        <source>Very strong (50 ms)</source>
        <translation>Sehr stark (50 ms)</translation>
    </message>
    <message>
        <source>Corrected beats</source>
        <translation>Korrigierte Schläge</translation>
    </message>
    <message>
        <source>More than 5 % of the beats are corrected: α1 is unreliable.</source>
        <translation>Mehr als 5 % der Schläge sind korrigiert: α1 ist unzuverlässig.</translation>
    </message>
    <message>
        <source>DFA α1 over the workout</source>
        <translation>DFA α1 über die Einheit</translation>
    </message>
    <message>
        <source>Window (s)</source>
        <translation>Fenster (s)</translation>
    </message>
    <message>
        <source>Seconds of beats behind each α1 value</source>
        <translation>Sekunden an Schlägen hinter jedem α1-Wert</translation>
    </message>
    <message>
        <source>Step (s)</source>
        <translation>Schritt (s)</translation>
    </message>
    <message>
        <source>Seconds between two α1 values</source>
        <translation>Sekunden zwischen zwei α1-Werten</translation>
    </message>
    <message>
        <source>Tachogram: the R-R intervals of the shown stretch, corrected beats in red</source>
        <translation>Tachogramm: die R-R-Intervalle des gezeigten Abschnitts, korrigierte Schläge rot</translation>
    </message>
    <message>
        <source>Tachogram</source>
        <translation>Tachogramm</translation>
    </message>
    <message>
        <source>The R-R intervals over time, corrected beats marked</source>
        <translation>Die R-R-Intervalle über die Zeit, korrigierte Schläge hervorgehoben</translation>
    </message>
    <message>
        <source>DFA α1 over the workout, the shown stretch shaded</source>
        <translation>DFA α1 über die Einheit, der gezeigte Abschnitt hinterlegt</translation>
    </message>
    <message>
        <source>α1 of each window of the workout with dashed lines at 0.75 and 0.5</source>
        <translation>α1 jedes Fensters der Einheit mit gestrichelten Linien bei 0,75 und 0,5</translation>
    </message>
    <message>
        <source>Poincaré plot: each NN interval against the next</source>
        <translation>Poincaré-Diagramm: jedes NN-Intervall gegen das nächste</translation>
    </message>
    <message>
        <source>Poincaré plot of the NN intervals</source>
        <translation>Poincaré-Diagramm der NN-Intervalle</translation>
    </message>
    <message>
        <source>Each NN interval against the next in the shown stretch</source>
        <translation>Jedes NN-Intervall gegen das nächste im gezeigten Abschnitt</translation>
    </message>
    <message>
        <source>Power spectrum of the NN intervals with the LF and HF bands</source>
        <translation>Leistungsspektrum der NN-Intervalle mit dem LF- und dem HF-Band</translation>
    </message>
    <message>
        <source>Spectrum of the NN intervals</source>
        <translation>Spektrum der NN-Intervalle</translation>
    </message>
    <message>
        <source>Power per frequency with the LF and HF bands shaded</source>
        <translation>Leistung je Frequenz, LF- und HF-Band hinterlegt</translation>
    </message>
</context>
<context>
    <name>zorvan::MainWindow</name>
    <message>
        <source>Selected file:</source>
        <translation>Gewählte Datei:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Registrations:</source>
        <translation>Messwerte:</translation>
    </message>
    <message>
        <source>Training load of the whole recording: Banister&apos;s TRIMP, Edwards&apos; TRIMP in brackets</source>
        <translation>Trainingsbelastung der ganzen Aufzeichnung: TRIMP nach Banister, in Klammern nach Edwards</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Die Datei enthält keine Messwerte.</translation>
    </message>
    <message>
        <source>Heartzones</source>
        <translation>Herzfrequenzzonen</translation>
    </message>
    <message>
        <source>Zone 1 time</source>
        <translation>Zeit in Zone 1</translation>
    </message>
    <message>
        <source>Zone 2 time</source>
        <translation>Zeit in Zone 2</translation>
    </message>
    <message>
        <source>Zone 3 time</source>
        <translation>Zeit in Zone 3</translation>
    </message>
    <message>
        <source>Zone 1 share</source>
        <translation>Anteil in Zone 1</translation>
    </message>
    <message>
        <source>Zone 2 share</source>
        <translation>Anteil in Zone 2</translation>
    </message>
    <message>
        <source>Zone 3 share</source>
        <translation>Anteil in Zone 3</translation>
    </message>
    <message>
        <source>Heart rate zone pie chart</source>
        <translation>Kreisdiagramm der Herzfrequenzzonen</translation>
    </message>
    <message>
        <source>Share of the time in each heart rate zone</source>
        <translation>Anteil der Zeit in jeder Herzfrequenzzone</translation>
    </message>
    <message>
        <source>Switch between cadence and speed bands</source>
        <translation>Zwischen Trittfrequenz- und Geschwindigkeitszonen wechseln</translation>
    </message>
    <message>
        <source>Shows the speed bands instead of the cadence bands, and back</source>
        <translation>Zeigt die Geschwindigkeitszonen statt der Trittfrequenzzonen, und zurück</translation>
    </message>
    <message>
        <source>Cadencezones:</source>
        <translation>Trittfrequenzzonen:</translation>
    </message>
    <message>
        <source>Time below the band</source>
        <translation>Zeit unter der Zone</translation>
    </message>
    <message>
        <source>Time in the band</source>
        <translation>Zeit in der Zone</translation>
    </message>
    <message>
        <source>Time above the band</source>
        <translation>Zeit über der Zone</translation>
    </message>
    <message>
        <source>Share below the band</source>
        <translation>Anteil unter der Zone</translation>
    </message>
    <message>
        <source>Share in the band</source>
        <translation>Anteil in der Zone</translation>
    </message>
    <message>
        <source>Share above the band</source>
        <translation>Anteil über der Zone</translation>
    </message>
    <message>
        <source>Cadence or speed band pie chart</source>
        <translation>Kreisdiagramm der Trittfrequenz- oder Geschwindigkeitszone</translation>
    </message>
    <message>
        <source>Share of the time below, in and above the cadence or speed band</source>
        <translation>Anteil der Zeit unter, in und über der Trittfrequenz- oder Geschwindigkeitszone</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Graphics, edit file, settings, split times and, for R-R recordings, HRV</source>
        <translation>Grafik, Datei bearbeiten, Einstellungen, Zwischenzeiten und, bei R-R-Aufzeichnungen, HRV</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Data per point</source>
        <translation>Werte je Punkt</translation>
    </message>
    <message>
        <source>Number of samples averaged into one point; takes effect at the next update</source>
        <translation>Anzahl der Messwerte, die zu einem Punkt gemittelt werden; wirkt ab der nächsten Aktualisierung</translation>
    </message>
    <message>
        <source>3D width</source>
        <translation>3D-Tiefe</translation>
    </message>
    <message>
        <source>3D depth</source>
        <translation>3D-Tiefe</translation>
    </message>
    <message>
        <source>Depth of the 3D view in percent</source>
        <translation>Tiefe der 3D-Ansicht in Prozent</translation>
    </message>
    <message>
        <source>Zone 3</source>
        <translation>Zone 3</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 3 in the chart</source>
        <translation>Zeigt die Grenzlinien der Herzfrequenzzone 3 in der Grafik</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Zone 2</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 2 in the chart</source>
        <translation>Zeigt die Grenzlinien der Herzfrequenzzone 2 in der Grafik</translation>
    </message>
    <message>
        <source>Zone 1</source>
        <translation>Zone 1</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 1 in the chart</source>
        <translation>Zeigt die Grenzlinien der Herzfrequenzzone 1 in der Grafik</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HF</translation>
    </message>
    <message>
        <source>Shows the heart rate curve</source>
        <translation>Zeigt die Herzfrequenzkurve</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>curve check box, short</comment>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Shows the speed curve</source>
        <translation>Zeigt die Geschwindigkeitskurve</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfr.</translation>
    </message>
    <message>
        <source>Shows the cadence curve</source>
        <translation>Zeigt die Trittfrequenzkurve</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Shows the altitude curve when the file has altitudes</source>
        <translation>Zeigt die Höhenkurve, wenn die Datei Höhen hat</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Shows the power curve when the file has power</source>
        <translation>Zeigt die Leistungskurve, wenn die Datei Leistung hat</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>Shows DFA α1 over the workout on its own scale</source>
        <translation>Zeigt DFA α1 über die Einheit auf einer eigenen Skala</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Heart rate axis, upper limit</source>
        <translation>Herzfrequenzachse, obere Grenze</translation>
    </message>
    <message>
        <source>Move up to raise the largest value of the heart rate axis</source>
        <translation>Nach oben schieben, um den größten Wert der Herzfrequenzachse zu erhöhen</translation>
    </message>
    <message>
        <source>Heart rate axis, lower limit</source>
        <translation>Herzfrequenzachse, untere Grenze</translation>
    </message>
    <message>
        <source>Move up to raise the smallest value of the heart rate axis</source>
        <translation>Nach oben schieben, um den kleinsten Wert der Herzfrequenzachse zu erhöhen</translation>
    </message>
    <message>
        <source>Start of the shown time range</source>
        <translation>Beginn des gezeigten Zeitraums</translation>
    </message>
    <message>
        <source>Percent of the whole time range</source>
        <translation>Prozent des ganzen Zeitraums</translation>
    </message>
    <message>
        <source>End of the shown time range</source>
        <translation>Ende des gezeigten Zeitraums</translation>
    </message>
    <message>
        <source>Click the graphs to get values for the selected area</source>
        <translation>Klicken Sie in die Grafik, um die Mittelwerte des Ausschnitts zu sehen</translation>
    </message>
    <message>
        <source>Heart rate, speed and cadence chart</source>
        <translation>Grafik von Herzfrequenz, Geschwindigkeit und Trittfrequenz</translation>
    </message>
    <message>
        <source>Drag right and down with the left button to zoom, with the right button to pan. The wheel zooms around the pointer, + and - zoom, the arrow keys pan, Backspace takes back one zoom, Home shows everything again.</source>
        <translation>Mit der linken Taste nach rechts unten ziehen zum Zoomen, mit der rechten Taste zum Verschieben. Das Mausrad zoomt um den Zeiger, + und - zoomen, die Pfeiltasten verschieben, die Rücktaste nimmt einen Zoom zurück, Pos1 zeigt wieder alles.</translation>
    </message>
    <message>
        <source>Speed and cadence axis, upper limit</source>
        <translation>Geschwindigkeits- und Trittfrequenzachse, obere Grenze</translation>
    </message>
    <message>
        <source>Move up to raise the largest value of the speed and cadence axis</source>
        <translation>Nach oben schieben, um den größten Wert der Geschwindigkeits- und Trittfrequenzachse zu erhöhen</translation>
    </message>
    <message>
        <source>Speed and cadence axis, lower limit</source>
        <translation>Geschwindigkeits- und Trittfrequenzachse, untere Grenze</translation>
    </message>
    <message>
        <source>Move up to raise the smallest value of the speed and cadence axis</source>
        <translation>Nach oben schieben, um den kleinsten Wert der Geschwindigkeits- und Trittfrequenzachse zu erhöhen</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save the edited file</source>
        <translation>Die bearbeitete Datei speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Loading the file&apos;s text</source>
        <translation>Laden des Dateitexts</translation>
    </message>
    <message>
        <source>How much of the file&apos;s text is in the editor yet</source>
        <translation>Wie viel vom Text der Datei schon im Editor ist</translation>
    </message>
    <message>
        <source>File text</source>
        <translation>Text der Datei</translation>
    </message>
    <message>
        <source>The whole text of the file. Save edits with Save, show them in the charts with Update.</source>
        <translation>Der ganze Text der Datei. Änderungen mit Speichern sichern, mit Aktualisieren in den Grafiken zeigen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Dismiss values below</source>
        <translation>Werte verwerfen unter</translation>
    </message>
    <message>
        <source>Pulse: dismiss values below</source>
        <translation>Herzfrequenz: Werte verwerfen unter</translation>
    </message>
    <message>
        <source>Lower values are left out of the curves and the averages</source>
        <translation>Niedrigere Werte fehlen in den Kurven und den Mittelwerten</translation>
    </message>
    <message>
        <source>Dismiss values over</source>
        <translation>Werte verwerfen über</translation>
    </message>
    <message>
        <source>Pulse: dismiss values over</source>
        <translation>Herzfrequenz: Werte verwerfen über</translation>
    </message>
    <message>
        <source>Higher values are left out of the curves and the averages</source>
        <translation>Höhere Werte fehlen in den Kurven und den Mittelwerten</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Speed: dismiss values below</source>
        <translation>Geschwindigkeit: Werte verwerfen unter</translation>
    </message>
    <message>
        <source>Speed: dismiss values over</source>
        <translation>Geschwindigkeit: Werte verwerfen über</translation>
    </message>
    <message>
        <source>Cadence: dismiss values below</source>
        <translation>Trittfrequenz: Werte verwerfen unter</translation>
    </message>
    <message>
        <source>Cadence: dismiss values over</source>
        <translation>Trittfrequenz: Werte verwerfen über</translation>
    </message>
    <message>
        <source>Pulsezones</source>
        <translation>Herzfrequenzzonen</translation>
    </message>
    <message>
        <source>Zone 1:</source>
        <translation>Zone 1:</translation>
    </message>
    <message>
        <source>Heart rate zone 1, lower limit</source>
        <translation>Herzfrequenzzone 1, untere Grenze</translation>
    </message>
    <message>
        <source>Beats per minute; read from the file&apos;s header</source>
        <translation>Schläge pro Minute; aus dem Kopf der Datei gelesen</translation>
    </message>
    <message>
        <source>Heart rate zone 1, upper limit</source>
        <translation>Herzfrequenzzone 1, obere Grenze</translation>
    </message>
    <message>
        <source>Zone 2:</source>
        <translation>Zone 2:</translation>
    </message>
    <message>
        <source>Heart rate zone 2, lower limit</source>
        <translation>Herzfrequenzzone 2, untere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 2, upper limit</source>
        <translation>Herzfrequenzzone 2, obere Grenze</translation>
    </message>
    <message>
        <source>Zone 3:</source>
        <translation>Zone 3:</translation>
    </message>
    <message>
        <source>Heart rate zone 3, lower limit</source>
        <translation>Herzfrequenzzone 3, untere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 3, upper limit</source>
        <translation>Herzfrequenzzone 3, obere Grenze</translation>
    </message>
    <message>
        <source>Speedzones</source>
        <translation>Geschwindigkeitszonen</translation>
    </message>
    <message>
        <source>Zone 1:   &lt;</source>
        <translation>Zone 1:   &lt;</translation>
    </message>
    <message>
        <source>Speed zone 1: below</source>
        <translation>Geschwindigkeitszone 1: unter</translation>
    </message>
    <message>
        <source>Limit of the speed band in km/h</source>
        <translation>Grenze der Geschwindigkeitszone in km/h</translation>
    </message>
    <message>
        <source>Zone 3:  &gt;</source>
        <translation>Zone 3:  &gt;</translation>
    </message>
    <message>
        <source>Speed zone 3: above</source>
        <translation>Geschwindigkeitszone 3: über</translation>
    </message>
    <message>
        <source>Cadencezones</source>
        <translation>Trittfrequenzzonen</translation>
    </message>
    <message>
        <source>Cadence zone 1: below</source>
        <translation>Trittfrequenzzone 1: unter</translation>
    </message>
    <message>
        <source>Limit of the cadence band per minute</source>
        <translation>Grenze der Trittfrequenzzone pro Minute</translation>
    </message>
    <message>
        <source>Zone 3:   &gt;</source>
        <translation>Zone 3:   &gt;</translation>
    </message>
    <message>
        <source>Cadence zone 3: above</source>
        <translation>Trittfrequenzzone 3: über</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Rechtwinklig</translation>
    </message>
    <message>
        <source>Orthogonal 3D view</source>
        <translation>Rechtwinklige 3D-Ansicht</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Colour gradient behind the chart</source>
        <translation>Farbverlauf hinter der Grafik</translation>
    </message>
    <message>
        <source>Hor. gridline</source>
        <translation>Waag. Gitter</translation>
    </message>
    <message>
        <source>Horizontal grid lines in the chart</source>
        <translation>Waagerechte Gitterlinien in der Grafik</translation>
    </message>
    <message>
        <source>Vert. gridline</source>
        <translation>Senkr. Gitter</translation>
    </message>
    <message>
        <source>Vertical grid lines in the chart</source>
        <translation>Senkrechte Gitterlinien in der Grafik</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Chooses a picture behind the chart</source>
        <translation>Wählt ein Bild hinter der Grafik</translation>
    </message>
    <message>
        <source>Background picture placement</source>
        <translation>Anordnung des Hintergrundbilds</translation>
    </message>
    <message>
        <source>Centred, stretched or repeated</source>
        <translation>Zentriert, gestreckt oder gekachelt</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <source>Gradient 1</source>
        <translation>Verlauf 1</translation>
    </message>
    <message>
        <source>Chooses the colour of the start of the gradient</source>
        <translation>Wählt die Farbe am Anfang des Farbverlaufs</translation>
    </message>
    <message>
        <source>Gradient 2</source>
        <translation>Verlauf 2</translation>
    </message>
    <message>
        <source>Chooses the colour of the end of the gradient</source>
        <translation>Wählt die Farbe am Ende des Farbverlaufs</translation>
    </message>
    <message>
        <source>High contrast chart</source>
        <translation>Grafik mit hohem Kontrast</translation>
    </message>
    <message>
        <source>The axis labels and the chart&apos;s captions stand out clearly on a plain background</source>
        <translation>Die Achsenbeschriftungen und die Texte der Grafik heben sich deutlich von einem einfarbigen Hintergrund ab</translation>
    </message>
    <message>
        <source>Heartzone 1</source>
        <translation>HF-Zone 1</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 1</source>
        <translation>Wählt die Farbe der Herzfrequenzzone 1</translation>
    </message>
    <message>
        <source>Heartzone 2</source>
        <translation>HF-Zone 2</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 2</source>
        <translation>Wählt die Farbe der Herzfrequenzzone 2</translation>
    </message>
    <message>
        <source>Heartzone 3</source>
        <translation>HF-Zone 3</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 3</source>
        <translation>Wählt die Farbe der Herzfrequenzzone 3</translation>
    </message>
    <message>
        <source>Speed   &lt;</source>
        <translation>Geschw. &lt;</translation>
    </message>
    <message>
        <source>Chooses the colour of speed below the band</source>
        <translation>Wählt die Farbe der Geschwindigkeit unter der Zone</translation>
    </message>
    <message>
        <source>Speed in</source>
        <translation>Geschw. in</translation>
    </message>
    <message>
        <source>Chooses the colour of speed in the band</source>
        <translation>Wählt die Farbe der Geschwindigkeit in der Zone</translation>
    </message>
    <message>
        <source>Speed   &gt;</source>
        <translation>Geschw. &gt;</translation>
    </message>
    <message>
        <source>Chooses the colour of speed above the band</source>
        <translation>Wählt die Farbe der Geschwindigkeit über der Zone</translation>
    </message>
    <message>
        <source>Cadence &lt;</source>
        <translation>TF &lt;</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence below the band</source>
        <translation>Wählt die Farbe der Trittfrequenz unter der Zone</translation>
    </message>
    <message>
        <source>Cadence in</source>
        <translation>TF in</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence in the band</source>
        <translation>Wählt die Farbe der Trittfrequenz in der Zone</translation>
    </message>
    <message>
        <source>Cadence &gt;</source>
        <translation>TF &gt;</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence above the band</source>
        <translation>Wählt die Farbe der Trittfrequenz über der Zone</translation>
    </message>
    <message>
        <source>Pulsecolor</source>
        <translation>HF-Farbe</translation>
    </message>
    <message>
        <source>Chooses the colour of the heart rate curve</source>
        <translation>Wählt die Farbe der Herzfrequenzkurve</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>colour button, short</comment>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Chooses the colour of the speed curve</source>
        <translation>Wählt die Farbe der Geschwindigkeitskurve</translation>
    </message>
    <message>
        <source>Chooses the colour of the cadence curve</source>
        <translation>Wählt die Farbe der Trittfrequenzkurve</translation>
    </message>
    <message>
        <source>Chooses the colour of the altitude curve</source>
        <translation>Wählt die Farbe der Höhenkurve</translation>
    </message>
    <message>
        <source>Chooses the colour of the power curve</source>
        <translation>Wählt die Farbe der Leistungskurve</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Sportler</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>The athlete&apos;s sex</source>
        <translation>Geschlecht des Sportlers</translation>
    </message>
    <message>
        <source>Weighs the training load for a man or a woman</source>
        <translation>Gewichtet die Trainingsbelastung für einen Mann oder eine Frau</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Resting heart rate</source>
        <translation>Ruheherzfrequenz</translation>
    </message>
    <message>
        <source>Used where the file does not give the resting heart rate (RestHR)</source>
        <translation>Gilt, wo die Datei die Ruheherzfrequenz (RestHR) nicht angibt</translation>
    </message>
    <message>
        <source>Beats per minute at rest, where the file does not give it</source>
        <translation>Schläge pro Minute in Ruhe, wo die Datei sie nicht angibt</translation>
    </message>
    <message>
        <source>Maximum heart rate</source>
        <translation>Maximale Herzfrequenz</translation>
    </message>
    <message>
        <source>Used where the file does not give the maximum heart rate (MaxHR)</source>
        <translation>Gilt, wo die Datei die maximale Herzfrequenz (MaxHR) nicht angibt</translation>
    </message>
    <message>
        <source>Highest beats per minute, where the file does not give it</source>
        <translation>Höchste Schläge pro Minute, wo die Datei sie nicht angibt</translation>
    </message>
    <message>
        <source>Altitude axis</source>
        <translation>Höhenachse</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>autom.</translation>
    </message>
    <message>
        <source>Altitude axis: automatic</source>
        <translation>Höhenachse: automatisch</translation>
    </message>
    <message>
        <source>The altitude axis runs from the file&apos;s lowest to its highest altitude</source>
        <translation>Die Höhenachse reicht von der niedrigsten bis zur höchsten Höhe der Datei</translation>
    </message>
    <message>
        <source>Lowest altitude on the axis (m)</source>
        <translation>Niedrigste Höhe auf der Achse (m)</translation>
    </message>
    <message>
        <source>Altitude axis, lowest value</source>
        <translation>Höhenachse, kleinster Wert</translation>
    </message>
    <message>
        <source>Metres at the bottom of the altitude axis</source>
        <translation>Meter unten an der Höhenachse</translation>
    </message>
    <message>
        <source>Highest altitude on the axis (m)</source>
        <translation>Größte Höhe auf der Achse (m)</translation>
    </message>
    <message>
        <source>Altitude axis, highest value</source>
        <translation>Höhenachse, größter Wert</translation>
    </message>
    <message>
        <source>Metres at the top of the altitude axis</source>
        <translation>Meter oben an der Höhenachse</translation>
    </message>
    <message>
        <source>Power axis</source>
        <translation>Leistungsachse</translation>
    </message>
    <message>
        <source>Power axis: automatic</source>
        <translation>Leistungsachse: automatisch</translation>
    </message>
    <message>
        <source>The power axis runs from the file&apos;s lowest to its highest power</source>
        <translation>Die Leistungsachse reicht von der niedrigsten bis zur höchsten Leistung der Datei</translation>
    </message>
    <message>
        <source>Lowest power on the axis (W)</source>
        <translation>Niedrigste Leistung auf der Achse (W)</translation>
    </message>
    <message>
        <source>Power axis, lowest value</source>
        <translation>Leistungsachse, kleinster Wert</translation>
    </message>
    <message>
        <source>Watts at the bottom of the power axis</source>
        <translation>Watt unten an der Leistungsachse</translation>
    </message>
    <message>
        <source>Highest power on the axis (W)</source>
        <translation>Größte Leistung auf der Achse (W)</translation>
    </message>
    <message>
        <source>Power axis, highest value</source>
        <translation>Leistungsachse, größter Wert</translation>
    </message>
    <message>
        <source>Watts at the top of the power axis</source>
        <translation>Watt oben an der Leistungsachse</translation>
    </message>
    <message>
        <source>Splittimes</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>HR values</source>
        <translation>HF-Werte</translation>
    </message>
    <message>
        <source>Totaltime</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Splittime</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>ave.</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Heart rate split times</source>
        <translation>Zwischenzeiten der Herzfrequenz</translation>
    </message>
    <message>
        <source>Heart rate of each lap, one row a lap</source>
        <translation>Herzfrequenz jeder Runde, eine Zeile je Runde</translation>
    </message>
    <message>
        <source>Distances and speed</source>
        <translation>Strecken und Geschwindigkeit</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>km total</source>
        <translation>km ges.</translation>
    </message>
    <message>
        <source>km/t (split)</source>
        <translation>km/h (Rd.)</translation>
    </message>
    <message>
        <source>km/t (total)</source>
        <translation>km/h (ges.)</translation>
    </message>
    <message>
        <source>Distance and speed split times</source>
        <translation>Zwischenzeiten von Strecke und Geschwindigkeit</translation>
    </message>
    <message>
        <source>Distance and speed of each lap, one row a lap</source>
        <translation>Strecke und Geschwindigkeit jeder Runde, eine Zeile je Runde</translation>
    </message>
    <message>
        <source>Split times chart</source>
        <translation>Grafik der Zwischenzeiten</translation>
    </message>
    <message>
        <source>Heart rate and speed of each lap</source>
        <translation>Herzfrequenz und Geschwindigkeit jeder Runde</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open HRM file</source>
        <translation>Eine HRM-Datei öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Preview r&amp;eport</source>
        <translation>Berichts&amp;vorschau</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create new HRM file from scratch</source>
        <translation>Eine neue HRM-Datei von Grund auf anlegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update graphics</source>
        <translation>Grafik aktualisieren</translation>
    </message>
    <message>
        <source>Undo zoom</source>
        <translation>Zoom zurück</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save graphics as bitmap</source>
        <translation>Grafik als Bitmap speichern</translation>
    </message>
    <message>
        <source>View3D</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Chart view 3D on/off</source>
        <translation>3D-Ansicht der Grafik ein/aus</translation>
    </message>
    <message>
        <source>&amp;Print graph only</source>
        <translation>Nur Grafik &amp;drucken</translation>
    </message>
    <message>
        <source>Print graphics</source>
        <translation>Grafik drucken</translation>
    </message>
    <message>
        <source>Preview &amp;graphics</source>
        <translation>&amp;Grafikvorschau</translation>
    </message>
    <message>
        <source>Preview graphics</source>
        <translation>Grafikvorschau</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the edited file under a new name</source>
        <translation>Die bearbeitete Datei unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Open &amp;folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Create a new HRM file from scratch</source>
        <translation>Eine neue HRM-Datei von Grund auf anlegen</translation>
    </message>
    <message>
        <source>Open an HRM file</source>
        <translation>Eine HRM-Datei öffnen</translation>
    </message>
    <message>
        <source>Preview the report</source>
        <translation>Vorschau des Berichts</translation>
    </message>
    <message>
        <source>Print the graphics</source>
        <translation>Die Grafik drucken</translation>
    </message>
    <message>
        <source>Save the graphics as a bitmap</source>
        <translation>Die Grafik als Bitmap speichern</translation>
    </message>
    <message>
        <source>Turn the chart&apos;s 3D view on or off</source>
        <translation>Die 3D-Ansicht der Grafik ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Switch the time axis between clock time and training time</source>
        <translation>Die Zeitachse zwischen Uhrzeit und Trainingszeit umschalten</translation>
    </message>
    <message>
        <source>Draw the charts again from the edited text</source>
        <translation>Die Grafiken aus dem bearbeiteten Text neu zeichnen</translation>
    </message>
    <message>
        <source>Clock time/training time</source>
        <translation>Uhrzeit/Trainingszeit</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Knöpfe</translation>
    </message>
    <message>
        <source>Shows the temperature curve when the file has temperature</source>
        <translation>Zeigt die Temperaturkurve, wenn die Datei Temperaturen hat</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Chooses the colour of the temperature curve</source>
        <translation>Wählt die Farbe der Temperaturkurve</translation>
    </message>
    <message>
        <source>Temperature axis</source>
        <translation>Temperaturachse</translation>
    </message>
    <message>
        <source>Temperature axis: automatic</source>
        <translation>Temperaturachse: automatisch</translation>
    </message>
    <message>
        <source>The temperature axis runs from the file&apos;s lowest to its highest temperature</source>
        <translation>Die Temperaturachse reicht von der niedrigsten bis zur höchsten Temperatur der Datei</translation>
    </message>
    <message>
        <source>Temperature axis, lowest value</source>
        <translation>Temperaturachse, kleinster Wert</translation>
    </message>
    <message>
        <source>Degrees at the bottom of the temperature axis</source>
        <translation>Grad unten an der Temperaturachse</translation>
    </message>
    <message>
        <source>Lowest temperature on the axis (°C)</source>
        <translation>Niedrigste Temperatur auf der Achse (°C)</translation>
    </message>
    <message>
        <source>Temperature axis, highest value</source>
        <translation>Temperaturachse, größter Wert</translation>
    </message>
    <message>
        <source>Degrees at the top of the temperature axis</source>
        <translation>Grad oben an der Temperaturachse</translation>
    </message>
    <message>
        <source>Highest temperature on the axis (°C)</source>
        <translation>Höchste Temperatur auf der Achse (°C)</translation>
    </message>
</context>
<context>
    <name>zorvan::NewFileDialog</name>
    <message>
        <source>Create new HRM-file</source>
        <translation>Neue HRM-Datei anlegen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date of the workout</source>
        <translation>Datum der Einheit</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Interval between samples</source>
        <translation>Abstand der Messwerte</translation>
    </message>
    <message>
        <source>Seconds between two samples</source>
        <translation>Sekunden zwischen zwei Messwerten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>5 s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>15 s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>The note written into the file</source>
        <translation>Die Notiz, die in die Datei geschrieben wird</translation>
    </message>
    <message>
        <source>Heart rate zones</source>
        <translation>Herzfrequenzzonen</translation>
    </message>
    <message>
        <source>Heart rate zone 3, upper limit</source>
        <translation>Herzfrequenzzone 3, obere Grenze</translation>
    </message>
    <message>
        <source>Beats per minute</source>
        <translation>Schläge pro Minute</translation>
    </message>
    <message>
        <source>Heart rate zone 3, lower limit</source>
        <translation>Herzfrequenzzone 3, untere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 2, upper limit</source>
        <translation>Herzfrequenzzone 2, obere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 2, lower limit</source>
        <translation>Herzfrequenzzone 2, untere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 1, upper limit</source>
        <translation>Herzfrequenzzone 1, obere Grenze</translation>
    </message>
    <message>
        <source>Heart rate zone 1, lower limit</source>
        <translation>Herzfrequenzzone 1, untere Grenze</translation>
    </message>
    <message>
        <source>Heart rate values</source>
        <translation>Herzfrequenzwerte</translation>
    </message>
    <message>
        <source>One value a line, beats per minute</source>
        <translation>Ein Wert je Zeile, Schläge pro Minute</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschw.</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Geschwindigkeiten</translation>
    </message>
    <message>
        <source>One value a line, km/h</source>
        <translation>Ein Wert je Zeile, km/h</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Trittfrequenz</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Trittfrequenzen</translation>
    </message>
    <message>
        <source>One value a line, per minute</source>
        <translation>Ein Wert je Zeile, pro Minute</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saves the new file and opens it</source>
        <translation>Speichert die neue Datei und öffnet sie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes without saving</source>
        <translation>Schließt ohne zu speichern</translation>
    </message>
    <message>
        <source>Hours, minutes and seconds</source>
        <translation>Stunden, Minuten und Sekunden</translation>
    </message>
    <message>
        <source>HR values</source>
        <translation>HF-Werte</translation>
    </message>
</context>
<context>
    <name>zorvan::SplashScreen</name>
    <message>
        <source>Training tools by the Zorvan team</source>
        <translation>Trainingswerkzeuge vom Zorvan-Team</translation>
    </message>
    <message>
        <source>Please visit our homepage to download other programs.</source>
        <translation>Besuchen Sie unsere Homepage, um weitere Programme herunterzuladen.</translation>
    </message>
</context>
</TS>
