<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Background</name>
    <message>
        <source>Background Bitmap</source>
        <translation>Baggrundsbillede til grafikken</translation>
    </message>
</context>
<context>
    <name>Backgroundpicture</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Filen findes ikke.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Det er en mappe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Det er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Filen er for stor.</translation>
    </message>
    <message>
        <source>The file is not a BMP, ICO, JPEG or PNG picture.</source>
        <translation>Filen er ikke et BMP-, ICO-, JPEG- eller PNG-billede.</translation>
    </message>
    <message>
        <source>The picture could not be loaded:
</source>
        <translation>Billedet kunne ikke indlæses:
</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle billeder</translation>
    </message>
</context>
<context>
    <name>Chartinteraction</name>
    <message>
        <source>Time: </source>
        <translation>Tid: </translation>
    </message>
    <message>
        <source>HR: </source>
        <translation>Puls: </translation>
    </message>
    <message>
        <source>Speed/cad.: </source>
        <translation>Hast./kad.: </translation>
    </message>
</context>
<context>
    <name>Chartsummary</name>
    <message>
        <source>heart rate</source>
        <translation>puls</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>hastighed</translation>
    </message>
    <message>
        <source>cadence</source>
        <translation>kadence</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>højde</translation>
    </message>
    <message>
        <source>power</source>
        <translation>kraft</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>and</source>
        <translation>og</translation>
    </message>
    <message>
        <source>%1 %2 to %3, average %4</source>
        <translation>%1 %2 til %3, gennemsnit %4</translation>
    </message>
    <message>
        <source>%1 over %2 to %3, %4 points</source>
        <translation>%1 fra %2 til %3, %4 punkter</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punkter</translation>
    </message>
    <message>
        <source>%1, highest at %2 Hz</source>
        <translation>%1, størst ved %2 Hz</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>temperatur</translation>
    </message>
</context>
<context>
    <name>Filecommands</name>
    <message>
        <source>Read-only: line %1 has %2 characters; every line is shown cut to %3.</source>
        <translation>Skrivebeskyttet: linje %1 har %2 tegn; hver linje vises afkortet til %3.</translation>
    </message>
    <message>
        <source>Did not find the attached file!</source>
        <translation>Kunne ikke finde den vedhæftede pulsfil!</translation>
    </message>
    <message>
        <source>The graphs use the whole file.</source>
        <translation>Graferne bruger hele filen.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato: </translation>
    </message>
    <message>
        <source>Starttime: </source>
        <translation>Starttid: </translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Total Tid</translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Registreringer:</translation>
    </message>
    <message>
        <source>Total time: </source>
        <translation>Total tid: </translation>
    </message>
    <message>
        <source>Interval </source>
        <translation>Interval </translation>
    </message>
    <message>
        <source>Open Vektafile</source>
        <translation>Åbn Vektafil</translation>
    </message>
    <message>
        <source>Workouts|*.hrm;*.fit;*.tcx;*.gpx|HRM files|*.hrm|FIT files|*.fit|TCX files|*.tcx|GPX files|*.gpx|All files|*.*</source>
        <translation>Træningspas|*.hrm;*.fit;*.tcx;*.gpx|HRM-filer|*.hrm|FIT-filer|*.fit|TCX-filer|*.tcx|GPX-filer|*.gpx|Alle filer|*.*</translation>
    </message>
    <message>
        <source>Not enough memory to open the file: it needs about %1 MB, and %2 MB can be had.</source>
        <translation>Ikke nok hukommelse til at åbne filen: det kræver omkring %1 MB, og der kan fås %2 MB.</translation>
    </message>
    <message>
        <source>Line %1 holds a character that the file cannot store: “%2” (%3).
Save anyway with “?” in place of each such character?</source>
        <translation>Linje %1 har et tegn, som filen ikke kan gemme: “%2” (%3).
Gem alligevel med “?” i stedet for hvert sådant tegn?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Gem alligevel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Another program has changed the file since it was opened or saved:
%1
Do you want to overwrite those changes, or reload the file and discard your edits?</source>
        <translation>Et andet program har ændret filen, siden den blev åbnet eller gemt:
%1
Vil du overskrive ændringerne, eller hente filen igen og kassere dine rettelser?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Hent igen</translation>
    </message>
    <message>
        <source>The editor shows the file cut and cannot save it.</source>
        <translation>Editoren viser filen afkortet og kan ikke gemme den.</translation>
    </message>
    <message>
        <source>The text is still being loaded.</source>
        <translation>Teksten er ved at blive indlæst.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta filer|*.hrm|Alle filer|*.*</translation>
    </message>
    <message>
        <source>The file is a %1 file and is not written over; choose another name.</source>
        <translation>Filen er en %1-fil og overskrives ikke; vælg et andet navn.</translation>
    </message>
    <message>
        <source>The edited text has not been saved. Do you want to save it?</source>
        <translation>Den redigerede tekst er ikke gemt. Vil du gemme den?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
</context>
<context>
    <name>Filetexts</name>
    <message>
        <source>This is not an ordinary file (but a folder, a device or a pipe).</source>
        <translation>Det er ikke en almindelig fil (men en mappe, en enhed eller et rør).</translation>
    </message>
    <message>
        <source>The file is larger than 1 GiB.</source>
        <translation>Filen er større end 1 GiB.</translation>
    </message>
    <message>
        <source>The file is %1 text, which HRM files are not.</source>
        <translation>Filen er %1-tekst, hvilket HRM-filer ikke er.</translation>
    </message>
    <message>
        <source>Did not find the attached file!</source>
        <translation>Kunne ikke finde den vedhæftede pulsfil!</translation>
    </message>
    <message>
        <source>The file&apos;s %1 header cannot be read.</source>
        <translation>Filens %1-hoved kan ikke læses.</translation>
    </message>
    <message>
        <source>The %1 file holds no records.</source>
        <translation>%1-filen har ingen målinger.</translation>
    </message>
    <message>
        <source>The %1 file is not well-formed XML before its first record.</source>
        <translation>%1-filen er ikke gyldig XML, før den første måling.</translation>
    </message>
</context>
<context>
    <name>Graphs</name>
    <message>
        <source>Cadencezones</source>
        <translation>Kadencezoner</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>No thresholds: only %1 windows with less than 5 % artefacts, 10 are needed</source>
        <translation>Ingen tærskler: kun %1 vinduer med under 5 % artefakter, der skal mindst 10 til</translation>
    </message>
    <message>
        <source>No thresholds: r² %1 is below %2</source>
        <translation>Ingen tærskler: r² %1 er under %2</translation>
    </message>
    <message>
        <source>No thresholds: α1 does not fall as the heart rate rises</source>
        <translation>Ingen tærskler: α1 falder ikke, når pulsen stiger</translation>
    </message>
    <message>
        <source>r² %1 over %2 windows</source>
        <translation>r² %1 over %2 vinduer</translation>
    </message>
    <message>
        <source>Aerobic threshold ≈ %1 bpm (α1&#xa0;%2)</source>
        <translation>Aerob tærskel ≈ %1 slag/min (α1&#xa0;%2)</translation>
    </message>
    <message>
        <source>Anaerobic threshold ≈ %1 bpm (α1&#xa0;%2)</source>
        <translation>Anaerob tærskel ≈ %1 slag/min (α1&#xa0;%2)</translation>
    </message>
</context>
<context>
    <name>MainChart</name>
    <message>
        <source>HR</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>km/t</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Kadence</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Snit</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Artefacts</source>
        <translation>Artefakter</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>km/t</source>
        <comment>the unit of speed</comment>
        <translation>km/t</translation>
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
        <translation>Filen %1 findes ikke længere og er fjernet fra listen over seneste filer.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta filer|*.hrm|Alle filer|*.*</translation>
    </message>
</context>
<context>
    <name>Newfiledialog</name>
    <message>
        <source>Vekta files|*.hrm|All files|*.*</source>
        <translation>Vekta filer|*.hrm|Alle filer|*.*</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Filen %1 kan ikke oprettes</translation>
    </message>
</context>
<context>
    <name>Outputactions</name>
    <message>
        <source>Add a comment to the report</source>
        <translation>Tilføj en kommentar til rapporten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No printer is installed; nothing was printed.</source>
        <translation>Der er ingen printer installeret; der blev ikke udskrevet noget.</translation>
    </message>
    <message>
        <source>Save as bitmap</source>
        <translation>Gem som bitmap</translation>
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
        <translation>Der er ingen mappe til indstillingerne, så de kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The folder for the preferences could not be created:</source>
        <translation>Mappen til indstillingerne kunne ikke oprettes:</translation>
    </message>
    <message>
        <source>The preferences file is not a regular file and is not used:</source>
        <translation>Indstillingsfilen er ikke en almindelig fil og bliver ikke brugt:</translation>
    </message>
    <message>
        <source>The preferences could not be saved: a folder has the file&apos;s name:</source>
        <translation>Indstillingerne kunne ikke gemmes, for der er en mappe med filens navn:</translation>
    </message>
    <message>
        <source>The preferences file could not be read and is left unchanged:</source>
        <translation>Indstillingsfilen kunne ikke læses og bliver ikke ændret:</translation>
    </message>
    <message>
        <source>The unreadable preferences file could not be copied to</source>
        <translation>Den ulæselige indstillingsfil kunne ikke kopieres til</translation>
    </message>
    <message>
        <source>It is left unchanged.</source>
        <translation>Den bliver ikke ændret.</translation>
    </message>
    <message>
        <source>The preferences could not be saved to</source>
        <translation>Indstillingerne kunne ikke gemmes i</translation>
    </message>
    <message>
        <source>The preferences file %1 is a symbolic link to %2, which is not a regular file of your own. Neither is changed, and the preferences have not been saved.</source>
        <translation>Indstillingsfilen %1 er et symbolsk link til %2, som ikke er en almindelig fil, der tilhører dig. Ingen af dem ændres, og indstillingerne er ikke gemt.</translation>
    </message>
    <message>
        <source>The preferences file %1 is larger than 1 MiB, more than preferences ever take, so it is hardly a preferences file. The preferences that can be read from it are used; File › Exit keeps the file as %2 and writes a new one.</source>
        <translation>Indstillingsfilen %1 er større end 1 MiB, mere end indstillinger nogensinde fylder, så den er næppe en indstillingsfil. De indstillinger, der kan læses i den, bruges; Filer › Afslut gemmer filen som %2 og skriver en ny.</translation>
    </message>
    <message>
        <source>This preference could not be saved:</source>
        <translation>Denne indstilling kunne ikke gemmes:</translation>
    </message>
    <message>
        <source>The old preferences file could not be read. It has been kept as</source>
        <translation>Den gamle indstillingsfil kunne ikke læses. Den er gemt som</translation>
    </message>
    <message>
        <source>and a new file has been written.</source>
        <translation>og en ny fil er skrevet.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Print HRM file</source>
        <translation>Udskriv HRM filel</translation>
    </message>
    <message>
        <source>HRM Data</source>
        <translation>Pulsdata</translation>
    </message>
    <message>
        <source>HR Splittimes</source>
        <translation>Puls splittider</translation>
    </message>
    <message>
        <source>Speed Splittimes</source>
        <translation>Fart splittider</translation>
    </message>
    <message>
        <source>Total    Split   actual    min.   ave.   max.</source>
        <translation>Total    Omgang   aktuel    min.   gns.   maks.</translation>
    </message>
    <message>
        <source>Total   Split  km   km tot.   km/t (split)  km/t (tot.)</source>
        <translation>Total   Omgang  km   km i alt   km/t (omgang)  km/t (i alt)</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Dato: </translation>
    </message>
    <message>
        <source>Starttime: </source>
        <translation>Starttid: </translation>
    </message>
    <message>
        <source>Total time: </source>
        <translation>Total tid: </translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>Interval: </translation>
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
        <translation>Data per punkt: </translation>
    </message>
    <message>
        <source>continued</source>
        <comment>the heading of a further page: file name (continued)</comment>
        <translation>fortsat</translation>
    </message>
</context>
<context>
    <name>Reportform</name>
    <message>
        <source>Export PDF</source>
        <translation>Eksportér PDF</translation>
    </message>
    <message>
        <source>The printer reported an error; nothing was printed.</source>
        <translation>Printeren meldte en fejl; der blev ikke udskrevet noget.</translation>
    </message>
</context>
<context>
    <name>Savefilename</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>Season</source>
        <translation>Sæson</translation>
    </message>
    <message>
        <source>Open a folder of workouts</source>
        <translation>Åbn en mappe med træninger</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files…</source>
        <translation>Læser %1 af %2 filer…</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Læsning af mappen</translation>
    </message>
    <message>
        <source>%1 workouts</source>
        <translation>%1 træninger</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sport or note</source>
        <translation>Sport eller note</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Distance (km)</source>
        <translation>Distance (km)</translation>
    </message>
    <message>
        <source>Average HR</source>
        <translation>Middelpuls</translation>
    </message>
    <message>
        <source>Maximum HR</source>
        <translation>Maks. puls</translation>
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
        <translation>Træningsbelastning pr. uge (TRIMP)</translation>
    </message>
    <message>
        <source>Fitness, fatigue and form</source>
        <translation>Kondition, træthed og form</translation>
    </message>
    <message>
        <source>Fitness (42 days)</source>
        <translation>Kondition (42 dage)</translation>
    </message>
    <message>
        <source>Fatigue (7 days)</source>
        <translation>Træthed (7 dage)</translation>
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
        <translation>Måling</translation>
    </message>
    <message>
        <source>7-day mean</source>
        <translation>Gennemsnit 7 dage</translation>
    </message>
    <message>
        <source>60 days ± 1 SD</source>
        <translation>60 dage ± 1 SD</translation>
    </message>
    <message>
        <source>60 days + 1 SD</source>
        <translation>60 dage + 1 SD</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Kan ikke læses: %1</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Kan ikke læses</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ikke en almindelig fil</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>UTF-16 or UTF-32 text, no workout file</source>
        <translation>UTF-16- eller UTF-32-tekst, ingen træningsfil</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Filen indeholder ingen målinger.</translation>
    </message>
    <message>
        <source>%1 is no folder.</source>
        <translation>%1 er ikke en mappe.</translation>
    </message>
    <message>
        <source>Preview report…</source>
        <translation>Vis rapport…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Eksportér PDF…</translation>
    </message>
    <message>
        <source>Save the season&apos;s report as PDF</source>
        <translation>Gem sæsonens rapport som PDF</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Gem billede…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Gem grafen som billede</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Couldn&apos;t launch default browser</source>
        <translation>Standardbrowseren kunne ikke startes</translation>
    </message>
</context>
<context>
    <name>Startfiles</name>
    <message>
        <source>Only the first file was opened. These files were left out:</source>
        <translation>Kun den første fil er åbnet. Disse filer er ikke åbnet:</translation>
    </message>
</context>
<context>
    <name>Workoutexport</name>
    <message>
        <source>Not enough memory to draw the chart at %1×%2 pixels.</source>
        <translation>Ikke nok hukommelse til at tegne grafen i %1×%2 punkter.</translation>
    </message>
    <message>
        <source>It needs about %1 MB, and %2 MB can be had.</source>
        <translation>Det kræver omkring %1 MB, og der kan fås %2 MB.</translation>
    </message>
    <message>
        <source>Unknown picture type: %1 (use .png or .bmp)</source>
        <translation>Ukendt billedtype: %1 (brug .png eller .bmp)</translation>
    </message>
    <message>
        <source>Invalid picture size</source>
        <translation>Ugyldig billedstørrelse</translation>
    </message>
</context>
<context>
    <name>Workoutfigures</name>
    <message>
        <source>The file ends early: %1 records read</source>
        <translation>Filen slutter for tidligt: %1 målinger læst</translation>
    </message>
    <message>
        <source>The file&apos;s checksum does not match: %1 records read</source>
        <translation>Filens kontrolsum passer ikke: %1 målinger læst</translation>
    </message>
    <message>
        <source>The file holds more records than are read: the first %1 read</source>
        <translation>Filen har flere målinger end der læses: de første %1 læst</translation>
    </message>
    <message>
        <source>The file is damaged: %1 records read</source>
        <translation>Filen er beskadiget: %1 målinger læst</translation>
    </message>
    <message>
        <source>Converted from %1</source>
        <translation>Omdannet fra %1</translation>
    </message>
    <message>
        <source>, moving %1</source>
        <translation>, i bevægelse %1</translation>
    </message>
    <message>
        <source>The file&apos;s heart rate is kept in a form not read</source>
        <translation>Filens puls er gemt i en form, der ikke læses</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Filen indeholder ingen målinger.</translation>
    </message>
    <message>
        <source>The samples are not separated by tabs.</source>
        <translation>Målingerne er ikke adskilt af tabulatorer.</translation>
    </message>
    <message>
        <source>Points: </source>
        <translation>Registreringer: </translation>
    </message>
    <message>
        <source>Rise: </source>
        <translation>Stigning: </translation>
    </message>
    <message>
        <source>Descent: </source>
        <translation>Fald: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Tid: </translation>
    </message>
    <message>
        <source>HR:    </source>
        <translation>Puls:  </translation>
    </message>
    <message>
        <source>Kad.:  </source>
        <translation>Kad.:  </translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Hast.: </translation>
    </message>
    <message>
        <source>Alt.:  </source>
        <translation>Højde: </translation>
    </message>
    <message>
        <source>Power: </source>
        <translation>Kraft: </translation>
    </message>
    <message>
        <source>below</source>
        <translation>under</translation>
    </message>
    <message>
        <source>in</source>
        <translation>i</translation>
    </message>
    <message>
        <source>above</source>
        <translation>over</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Træning</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Løb</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>Cykling</translation>
    </message>
    <message>
        <source>Swimming</source>
        <translation>Svømning</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Hiking</source>
        <translation>Vandring</translation>
    </message>
    <message>
        <source>Rowing</source>
        <translation>Roning</translation>
    </message>
    <message>
        <source>Skiing</source>
        <translation>Skiløb</translation>
    </message>
    <message>
        <source>Multisport</source>
        <translation>Multisport</translation>
    </message>
    <message>
        <source>Other sport</source>
        <translation>Anden sport</translation>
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
        <translation>Fartzoner</translation>
    </message>
    <message>
        <source>Cadencezones</source>
        <translation>Kadencezoner</translation>
    </message>
</context>
<context>
    <name>zorvan</name>
    <message>
        <source>The page could not be printed.</source>
        <translation>Siden kunne ikke udskrives.</translation>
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
        <translation>Synligt udsnit</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Slag</translation>
    </message>
    <message>
        <source>Artefacts</source>
        <translation>Artefakter</translation>
    </message>
    <message>
        <source>Mean NN (ms)</source>
        <translation>Middel-NN (ms)</translation>
    </message>
    <message>
        <source>Mean HR (bpm)</source>
        <translation>Middelpuls (slag/min)</translation>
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
        <translation>LF og HF kræver et udsnit på mindst 2 minutter.</translation>
    </message>
    <message>
        <source>Artefact correction</source>
        <translation>Artefaktrettelse</translation>
    </message>
    <message>
        <source>How artefacts in the R-R intervals are found and corrected</source>
        <translation>Sådan findes og rettes artefakter i R-R-intervallerne</translation>
    </message>
    <message>
        <source>Default (20 % from the local median)</source>
        <translation>Standard (20 % fra den lokale median)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tærskel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>How far a beat may differ from the local median</source>
        <translation>Hvor meget et slag må afvige fra den lokale median</translation>
    </message>
    <message>
        <source>Very low (450 ms)</source>
        <translation>Meget lav (450 ms)</translation>
    </message>
    <message>
        <source>Low (350 ms)</source>
        <translation>Lav (350 ms)</translation>
    </message>
    <message>
        <source>Medium (250 ms)</source>
        <translation>Middel (250 ms)</translation>
    </message>
    <message>
        <source>Strong (150 ms)</source>
        <translation>Stærk (150 ms)</translation>
    </message>
    <message>
        <source>Very strong (50 ms)</source>
        <translation>Meget stærk (50 ms)</translation>
    </message>
    <message>
        <source>Corrected beats</source>
        <translation>Rettede slag</translation>
    </message>
    <message>
        <source>More than 5 % of the beats are corrected: α1 is unreliable.</source>
        <translation>Over 5 % af slagene er rettet: α1 er ikke til at stole på.</translation>
    </message>
    <message>
        <source>DFA α1 over the workout</source>
        <translation>DFA α1 over turen</translation>
    </message>
    <message>
        <source>Window (s)</source>
        <translation>Vindue (s)</translation>
    </message>
    <message>
        <source>Seconds of beats behind each α1 value</source>
        <translation>Sekunder af slag bag hver α1-værdi</translation>
    </message>
    <message>
        <source>Step (s)</source>
        <translation>Skridt (s)</translation>
    </message>
    <message>
        <source>Seconds between two α1 values</source>
        <translation>Sekunder mellem to α1-værdier</translation>
    </message>
    <message>
        <source>Tachogram: the R-R intervals of the shown stretch, corrected beats in red</source>
        <translation>Takogram: R-R-intervallerne i det viste udsnit, rettede slag med rødt</translation>
    </message>
    <message>
        <source>Tachogram</source>
        <translation>Takogram</translation>
    </message>
    <message>
        <source>The R-R intervals over time, corrected beats marked</source>
        <translation>R-R-intervallerne over tid, rettede slag fremhævet</translation>
    </message>
    <message>
        <source>DFA α1 over the workout, the shown stretch shaded</source>
        <translation>DFA α1 over turen, det viste udsnit fremhævet</translation>
    </message>
    <message>
        <source>α1 of each window of the workout with dashed lines at 0.75 and 0.5</source>
        <translation>α1 for hvert vindue af turen med stiplede linjer ved 0,75 og 0,5</translation>
    </message>
    <message>
        <source>Poincaré plot: each NN interval against the next</source>
        <translation>Poincaré-plot: hvert NN-interval mod det næste</translation>
    </message>
    <message>
        <source>Poincaré plot of the NN intervals</source>
        <translation>Poincaré-plot af NN-intervallerne</translation>
    </message>
    <message>
        <source>Each NN interval against the next in the shown stretch</source>
        <translation>Hvert NN-interval mod det næste i det viste udsnit</translation>
    </message>
    <message>
        <source>Power spectrum of the NN intervals with the LF and HF bands</source>
        <translation>Effektspektrum af NN-intervallerne med LF- og HF-båndet</translation>
    </message>
    <message>
        <source>Spectrum of the NN intervals</source>
        <translation>Spektrum af NN-intervallerne</translation>
    </message>
    <message>
        <source>Power per frequency with the LF and HF bands shaded</source>
        <translation>Effekt pr. frekvens med LF- og HF-båndet skraveret</translation>
    </message>
</context>
<context>
    <name>zorvan::MainWindow</name>
    <message>
        <source>Selected file:</source>
        <translation>Valgt fil:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Registrations:</source>
        <translation>Punkter:</translation>
    </message>
    <message>
        <source>Training load of the whole recording: Banister&apos;s TRIMP, Edwards&apos; TRIMP in brackets</source>
        <translation>Træningsbelastning for hele optagelsen: Banisters TRIMP, Edwards&apos; TRIMP i parentes</translation>
    </message>
    <message>
        <source>This file holds no samples.</source>
        <translation>Filen indeholder ingen målinger.</translation>
    </message>
    <message>
        <source>Heartzones</source>
        <translation>Pulszoner:</translation>
    </message>
    <message>
        <source>Zone 1 time</source>
        <translation>Tid i pulszone 1</translation>
    </message>
    <message>
        <source>Zone 2 time</source>
        <translation>Tid i pulszone 2</translation>
    </message>
    <message>
        <source>Zone 3 time</source>
        <translation>Tid i pulszone 3</translation>
    </message>
    <message>
        <source>Zone 1 share</source>
        <translation>Andel i pulszone 1</translation>
    </message>
    <message>
        <source>Zone 2 share</source>
        <translation>Andel i pulszone 2</translation>
    </message>
    <message>
        <source>Zone 3 share</source>
        <translation>Andel i pulszone 3</translation>
    </message>
    <message>
        <source>Heart rate zone pie chart</source>
        <translation>Pulszonediagram</translation>
    </message>
    <message>
        <source>Share of the time in each heart rate zone</source>
        <translation>Andel af tiden i hver pulszone</translation>
    </message>
    <message>
        <source>Switch between cadence and speed bands</source>
        <translation>Skift mellem kadence- og fartzoner</translation>
    </message>
    <message>
        <source>Shows the speed bands instead of the cadence bands, and back</source>
        <translation>Viser fartzoner i stedet for kadencezoner, og omvendt</translation>
    </message>
    <message>
        <source>Cadencezones:</source>
        <translation>Kadencezoner:</translation>
    </message>
    <message>
        <source>Time below the band</source>
        <translation>Tid under zonen</translation>
    </message>
    <message>
        <source>Time in the band</source>
        <translation>Tid i zonen</translation>
    </message>
    <message>
        <source>Time above the band</source>
        <translation>Tid over zonen</translation>
    </message>
    <message>
        <source>Share below the band</source>
        <translation>Andel under zonen</translation>
    </message>
    <message>
        <source>Share in the band</source>
        <translation>Andel i zonen</translation>
    </message>
    <message>
        <source>Share above the band</source>
        <translation>Andel over zonen</translation>
    </message>
    <message>
        <source>Cadence or speed band pie chart</source>
        <translation>Kadence- eller fartzonediagram</translation>
    </message>
    <message>
        <source>Share of the time below, in and above the cadence or speed band</source>
        <translation>Andel af tiden under, i og over kadence- eller fartzonen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Faner</translation>
    </message>
    <message>
        <source>Graphics, edit file, settings, split times and, for R-R recordings, HRV</source>
        <translation>Grafik, rediger fil, indstillinger, splittider og, for R-R-optagelser, HRV</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Data per point</source>
        <translation>Data per punkt</translation>
    </message>
    <message>
        <source>Number of samples averaged into one point; takes effect at the next update</source>
        <translation>Antal målinger der midles til ét punkt; virker ved næste opdatering</translation>
    </message>
    <message>
        <source>3D width</source>
        <translation>3D dybde</translation>
    </message>
    <message>
        <source>3D depth</source>
        <translation>3D-dybde</translation>
    </message>
    <message>
        <source>Depth of the 3D view in percent</source>
        <translation>Dybden af 3D-visningen i procent</translation>
    </message>
    <message>
        <source>Zone 3</source>
        <translation>Zone 3</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 3 in the chart</source>
        <translation>Viser grænselinjerne for pulszone 3 i grafen</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Zone 2</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 2 in the chart</source>
        <translation>Viser grænselinjerne for pulszone 2 i grafen</translation>
    </message>
    <message>
        <source>Zone 1</source>
        <translation>Zone 1</translation>
    </message>
    <message>
        <source>Shows the limit lines of heart rate zone 1 in the chart</source>
        <translation>Viser grænselinjerne for pulszone 1 i grafen</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Shows the heart rate curve</source>
        <translation>Viser pulskurven</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>curve check box, short</comment>
        <translation>Hast.</translation>
    </message>
    <message>
        <source>Shows the speed curve</source>
        <translation>Viser hastighedskurven</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Kadence</translation>
    </message>
    <message>
        <source>Shows the cadence curve</source>
        <translation>Viser kadencekurven</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Shows the altitude curve when the file has altitudes</source>
        <translation>Viser højdekurven, når filen har højder</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Shows the power curve when the file has power</source>
        <translation>Viser kraftkurven, når filen har kraft</translation>
    </message>
    <message>
        <source>DFA α1</source>
        <translation>DFA α1</translation>
    </message>
    <message>
        <source>Shows DFA α1 over the workout on its own scale</source>
        <translation>Viser DFA α1 over turen på sin egen skala</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Udvalgt</translation>
    </message>
    <message>
        <source>Heart rate axis, upper limit</source>
        <translation>Pulsaksens øvre grænse</translation>
    </message>
    <message>
        <source>Move up to raise the largest value of the heart rate axis</source>
        <translation>Flyt op for at hæve pulsaksens største værdi</translation>
    </message>
    <message>
        <source>Heart rate axis, lower limit</source>
        <translation>Pulsaksens nedre grænse</translation>
    </message>
    <message>
        <source>Move up to raise the smallest value of the heart rate axis</source>
        <translation>Flyt op for at hæve pulsaksens mindste værdi</translation>
    </message>
    <message>
        <source>Start of the shown time range</source>
        <translation>Start på det viste tidsrum</translation>
    </message>
    <message>
        <source>Percent of the whole time range</source>
        <translation>Procent af hele tidsrummet</translation>
    </message>
    <message>
        <source>End of the shown time range</source>
        <translation>Slut på det viste tidsrum</translation>
    </message>
    <message>
        <source>Click the graphs to get values for the selected area</source>
        <translation>Klik på grafen for at se udsnittets gennemsnitsværdier</translation>
    </message>
    <message>
        <source>Heart rate, speed and cadence chart</source>
        <translation>Graf over puls, hastighed og kadence</translation>
    </message>
    <message>
        <source>Drag right and down with the left button to zoom, with the right button to pan. The wheel zooms around the pointer, + and - zoom, the arrow keys pan, Backspace takes back one zoom, Home shows everything again.</source>
        <translation>Træk med venstre knap mod højre og ned for at zoome, med højre knap for at panorere. Hjulet zoomer om markøren, + og - zoomer, piletasterne panorerer, Backspace fortryder en zoom, Home viser alt igen.</translation>
    </message>
    <message>
        <source>Speed and cadence axis, upper limit</source>
        <translation>Fart- og kadenceaksens øvre grænse</translation>
    </message>
    <message>
        <source>Move up to raise the largest value of the speed and cadence axis</source>
        <translation>Flyt op for at hæve fart- og kadenceaksens største værdi</translation>
    </message>
    <message>
        <source>Speed and cadence axis, lower limit</source>
        <translation>Fart- og kadenceaksens nedre grænse</translation>
    </message>
    <message>
        <source>Move up to raise the smallest value of the speed and cadence axis</source>
        <translation>Flyt op for at hæve fart- og kadenceaksens mindste værdi</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Rediger fil</translation>
    </message>
    <message>
        <source>Save the edited file</source>
        <translation>Gem redigerede fil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Loading the file&apos;s text</source>
        <translation>Indlæsning af filens tekst</translation>
    </message>
    <message>
        <source>How much of the file&apos;s text is in the editor yet</source>
        <translation>Hvor meget af filens tekst der er læst ind i editoren</translation>
    </message>
    <message>
        <source>File text</source>
        <translation>Filens tekst</translation>
    </message>
    <message>
        <source>The whole text of the file. Save edits with Save, show them in the charts with Update.</source>
        <translation>Hele filens tekst. Gem rettelserne med Gem, vis dem i graferne med Opdater.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Dismiss values below</source>
        <translation>Udelad værdier under</translation>
    </message>
    <message>
        <source>Pulse: dismiss values below</source>
        <translation>Puls: udelad værdier under</translation>
    </message>
    <message>
        <source>Lower values are left out of the curves and the averages</source>
        <translation>Lavere værdier udelades af graferne og gennemsnittene</translation>
    </message>
    <message>
        <source>Dismiss values over</source>
        <translation>Udelad værdier over</translation>
    </message>
    <message>
        <source>Pulse: dismiss values over</source>
        <translation>Puls: udelad værdier over</translation>
    </message>
    <message>
        <source>Higher values are left out of the curves and the averages</source>
        <translation>Højere værdier udelades af graferne og gennemsnittene</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Speed: dismiss values below</source>
        <translation>Hastighed: udelad værdier under</translation>
    </message>
    <message>
        <source>Speed: dismiss values over</source>
        <translation>Hastighed: udelad værdier over</translation>
    </message>
    <message>
        <source>Cadence: dismiss values below</source>
        <translation>Kadence: udelad værdier under</translation>
    </message>
    <message>
        <source>Cadence: dismiss values over</source>
        <translation>Kadence: udelad værdier over</translation>
    </message>
    <message>
        <source>Pulsezones</source>
        <translation>Pulszoner</translation>
    </message>
    <message>
        <source>Zone 1:</source>
        <translation>Zone 1:</translation>
    </message>
    <message>
        <source>Heart rate zone 1, lower limit</source>
        <translation>Pulszone 1, nedre grænse</translation>
    </message>
    <message>
        <source>Beats per minute; read from the file&apos;s header</source>
        <translation>Slag i minuttet; hentes fra filens hoved</translation>
    </message>
    <message>
        <source>Heart rate zone 1, upper limit</source>
        <translation>Pulszone 1, øvre grænse</translation>
    </message>
    <message>
        <source>Zone 2:</source>
        <translation>Zone 2:</translation>
    </message>
    <message>
        <source>Heart rate zone 2, lower limit</source>
        <translation>Pulszone 2, nedre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 2, upper limit</source>
        <translation>Pulszone 2, øvre grænse</translation>
    </message>
    <message>
        <source>Zone 3:</source>
        <translation>Zone 3:</translation>
    </message>
    <message>
        <source>Heart rate zone 3, lower limit</source>
        <translation>Pulszone 3, nedre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 3, upper limit</source>
        <translation>Pulszone 3, øvre grænse</translation>
    </message>
    <message>
        <source>Speedzones</source>
        <translation>Fartzoner</translation>
    </message>
    <message>
        <source>Zone 1:   &lt;</source>
        <translation>Zone 1:   &lt;</translation>
    </message>
    <message>
        <source>Speed zone 1: below</source>
        <translation>Fartzone 1: under</translation>
    </message>
    <message>
        <source>Limit of the speed band in km/h</source>
        <translation>Grænse for fartzonen i km/t</translation>
    </message>
    <message>
        <source>Zone 3:  &gt;</source>
        <translation>Zone 3:  &gt;</translation>
    </message>
    <message>
        <source>Speed zone 3: above</source>
        <translation>Fartzone 3: over</translation>
    </message>
    <message>
        <source>Cadencezones</source>
        <translation>Kadencezoner:</translation>
    </message>
    <message>
        <source>Cadence zone 1: below</source>
        <translation>Kadencezone 1: under</translation>
    </message>
    <message>
        <source>Limit of the cadence band per minute</source>
        <translation>Grænse for kadencezonen per minut</translation>
    </message>
    <message>
        <source>Zone 3:   &gt;</source>
        <translation>Zone 3:   &gt;</translation>
    </message>
    <message>
        <source>Cadence zone 3: above</source>
        <translation>Kadencezone 3: over</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>Retvinklet</translation>
    </message>
    <message>
        <source>Orthogonal 3D view</source>
        <translation>Retvinklet 3D-visning</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Colour gradient behind the chart</source>
        <translation>Farveforløb bag grafen</translation>
    </message>
    <message>
        <source>Hor. gridline</source>
        <translation>Vandret gitter</translation>
    </message>
    <message>
        <source>Horizontal grid lines in the chart</source>
        <translation>Vandrette gitterlinjer i grafen</translation>
    </message>
    <message>
        <source>Vert. gridline</source>
        <translation>Lodret gitter</translation>
    </message>
    <message>
        <source>Vertical grid lines in the chart</source>
        <translation>Lodrette gitterlinjer i grafen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Baggrundsbillede</translation>
    </message>
    <message>
        <source>Chooses a picture behind the chart</source>
        <translation>Vælger et billede bag grafen</translation>
    </message>
    <message>
        <source>Background picture placement</source>
        <translation>Placering af baggrundsbillede</translation>
    </message>
    <message>
        <source>Centred, stretched or repeated</source>
        <translation>Centreret, strukket eller gentaget</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreret</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strukket</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Gradient 1</source>
        <translation>Gradient 1</translation>
    </message>
    <message>
        <source>Chooses the colour of the start of the gradient</source>
        <translation>Vælger farven på farveforløbets start</translation>
    </message>
    <message>
        <source>Gradient 2</source>
        <translation>Gradient 2</translation>
    </message>
    <message>
        <source>Chooses the colour of the end of the gradient</source>
        <translation>Vælger farven på farveforløbets slutning</translation>
    </message>
    <message>
        <source>High contrast chart</source>
        <translation>Høj kontrast i grafen</translation>
    </message>
    <message>
        <source>The axis labels and the chart&apos;s captions stand out clearly on a plain background</source>
        <translation>Aksernes tal og grafens tekster står stærkt frem mod en ensfarvet baggrund</translation>
    </message>
    <message>
        <source>Heartzone 1</source>
        <translation>Pulszone 1</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 1</source>
        <translation>Vælger farven på pulszone 1</translation>
    </message>
    <message>
        <source>Heartzone 2</source>
        <translation>Pulszone 2</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 2</source>
        <translation>Vælger farven på pulszone 2</translation>
    </message>
    <message>
        <source>Heartzone 3</source>
        <translation>Pulszone 3</translation>
    </message>
    <message>
        <source>Chooses the colour of heart rate zone 3</source>
        <translation>Vælger farven på pulszone 3</translation>
    </message>
    <message>
        <source>Speed   &lt;</source>
        <translation>Fart &lt;</translation>
    </message>
    <message>
        <source>Chooses the colour of speed below the band</source>
        <translation>Vælger farven på fart under zonen</translation>
    </message>
    <message>
        <source>Speed in</source>
        <translation>Fart i</translation>
    </message>
    <message>
        <source>Chooses the colour of speed in the band</source>
        <translation>Vælger farven på fart i zonen</translation>
    </message>
    <message>
        <source>Speed   &gt;</source>
        <translation>Fart &gt;</translation>
    </message>
    <message>
        <source>Chooses the colour of speed above the band</source>
        <translation>Vælger farven på fart over zonen</translation>
    </message>
    <message>
        <source>Cadence &lt;</source>
        <translation>Kadence &lt;</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence below the band</source>
        <translation>Vælger farven på kadence under zonen</translation>
    </message>
    <message>
        <source>Cadence in</source>
        <translation>Kadence i</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence in the band</source>
        <translation>Vælger farven på kadence i zonen</translation>
    </message>
    <message>
        <source>Cadence &gt;</source>
        <translation>Kadence &gt;</translation>
    </message>
    <message>
        <source>Chooses the colour of cadence above the band</source>
        <translation>Vælger farven på kadence over zonen</translation>
    </message>
    <message>
        <source>Pulsecolor</source>
        <translation>Pulsfarve</translation>
    </message>
    <message>
        <source>Chooses the colour of the heart rate curve</source>
        <translation>Vælger farven på pulskurven</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>colour button, short</comment>
        <translation>Hast</translation>
    </message>
    <message>
        <source>Chooses the colour of the speed curve</source>
        <translation>Vælger farven på hastighedskurven</translation>
    </message>
    <message>
        <source>Chooses the colour of the cadence curve</source>
        <translation>Vælger farven på kadencekurven</translation>
    </message>
    <message>
        <source>Chooses the colour of the altitude curve</source>
        <translation>Vælger farven på højdekurven</translation>
    </message>
    <message>
        <source>Chooses the colour of the power curve</source>
        <translation>Vælger farven på kraftkurven</translation>
    </message>
    <message>
        <source>Athlete</source>
        <translation>Udøver</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Køn</translation>
    </message>
    <message>
        <source>The athlete&apos;s sex</source>
        <translation>Udøverens køn</translation>
    </message>
    <message>
        <source>Weighs the training load for a man or a woman</source>
        <translation>Vægter træningsbelastningen for en mand eller en kvinde</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mand</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinde</translation>
    </message>
    <message>
        <source>Resting heart rate</source>
        <translation>Hvilepuls</translation>
    </message>
    <message>
        <source>Used where the file does not give the resting heart rate (RestHR)</source>
        <translation>Bruges når filen ikke selv angiver hvilepulsen (RestHR)</translation>
    </message>
    <message>
        <source>Beats per minute at rest, where the file does not give it</source>
        <translation>Slag i minuttet i hvile, når filen ikke angiver den</translation>
    </message>
    <message>
        <source>Maximum heart rate</source>
        <translation>Maksimalpuls</translation>
    </message>
    <message>
        <source>Used where the file does not give the maximum heart rate (MaxHR)</source>
        <translation>Bruges når filen ikke selv angiver maksimalpulsen (MaxHR)</translation>
    </message>
    <message>
        <source>Highest beats per minute, where the file does not give it</source>
        <translation>Højeste slag i minuttet, når filen ikke angiver den</translation>
    </message>
    <message>
        <source>Altitude axis</source>
        <translation>Højdeakse</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Altitude axis: automatic</source>
        <translation>Højdeakse: automatisk</translation>
    </message>
    <message>
        <source>The altitude axis runs from the file&apos;s lowest to its highest altitude</source>
        <translation>Højdeaksen går fra filens laveste til højeste højde</translation>
    </message>
    <message>
        <source>Lowest altitude on the axis (m)</source>
        <translation>Højdeaksens laveste værdi (m)</translation>
    </message>
    <message>
        <source>Altitude axis, lowest value</source>
        <translation>Højdeaksens laveste værdi</translation>
    </message>
    <message>
        <source>Metres at the bottom of the altitude axis</source>
        <translation>Meter nederst på højdeaksen</translation>
    </message>
    <message>
        <source>Highest altitude on the axis (m)</source>
        <translation>Højdeaksens højeste værdi (m)</translation>
    </message>
    <message>
        <source>Altitude axis, highest value</source>
        <translation>Højdeaksens højeste værdi</translation>
    </message>
    <message>
        <source>Metres at the top of the altitude axis</source>
        <translation>Meter øverst på højdeaksen</translation>
    </message>
    <message>
        <source>Power axis</source>
        <translation>Kraftakse</translation>
    </message>
    <message>
        <source>Power axis: automatic</source>
        <translation>Kraftakse: automatisk</translation>
    </message>
    <message>
        <source>The power axis runs from the file&apos;s lowest to its highest power</source>
        <translation>Kraftaksen går fra filens laveste til højeste kraft</translation>
    </message>
    <message>
        <source>Lowest power on the axis (W)</source>
        <translation>Kraftaksens laveste værdi (W)</translation>
    </message>
    <message>
        <source>Power axis, lowest value</source>
        <translation>Kraftaksens laveste værdi</translation>
    </message>
    <message>
        <source>Watts at the bottom of the power axis</source>
        <translation>Watt nederst på kraftaksen</translation>
    </message>
    <message>
        <source>Highest power on the axis (W)</source>
        <translation>Kraftaksens højeste værdi (W)</translation>
    </message>
    <message>
        <source>Power axis, highest value</source>
        <translation>Kraftaksens højeste værdi</translation>
    </message>
    <message>
        <source>Watts at the top of the power axis</source>
        <translation>Watt øverst på kraftaksen</translation>
    </message>
    <message>
        <source>Splittimes</source>
        <translation>Splittider</translation>
    </message>
    <message>
        <source>HR values</source>
        <translation>Pulsværdier</translation>
    </message>
    <message>
        <source>Totaltime</source>
        <translation>Totaltid</translation>
    </message>
    <message>
        <source>Splittime</source>
        <translation>Splittid</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>ave.</source>
        <translation>gns.</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>Heart rate split times</source>
        <translation>Pulssplittider</translation>
    </message>
    <message>
        <source>Heart rate of each lap, one row a lap</source>
        <translation>Puls for hver omgang, én række pr. omgang</translation>
    </message>
    <message>
        <source>Distances and speed</source>
        <translation>Distance og hastighed</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>km total</source>
        <translation>km i alt</translation>
    </message>
    <message>
        <source>km/t (split)</source>
        <translation>km/t (omgang)</translation>
    </message>
    <message>
        <source>km/t (total)</source>
        <translation>km/t (i alt)</translation>
    </message>
    <message>
        <source>Distance and speed split times</source>
        <translation>Distance- og hastighedssplittider</translation>
    </message>
    <message>
        <source>Distance and speed of each lap, one row a lap</source>
        <translation>Distance og hastighed for hver omgang, én række pr. omgang</translation>
    </message>
    <message>
        <source>Split times chart</source>
        <translation>Splittidsgraf</translation>
    </message>
    <message>
        <source>Heart rate and speed of each lap</source>
        <translation>Puls og hastighed for hver omgang</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Åbn s&amp;eneste</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprog</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>Open HRM file</source>
        <translation>Åbn en pulsfil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Afslut programmet</translation>
    </message>
    <message>
        <source>Preview r&amp;eport</source>
        <translation>&amp;Vis udskrift</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Udskriv rapporten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Create new HRM file from scratch</source>
        <translation>Opret en ny pulsfil fra bunden</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Update graphics</source>
        <translation>Opdater grafikken</translation>
    </message>
    <message>
        <source>Undo zoom</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Save Bitmap</source>
        <translation>Gem grafikbillede</translation>
    </message>
    <message>
        <source>Save graphics as bitmap</source>
        <translation>Gem grafikken som bitmap</translation>
    </message>
    <message>
        <source>View3D</source>
        <translation>Vis 3D</translation>
    </message>
    <message>
        <source>Chart view 3D on/off</source>
        <translation>Grafens 3D-visning til og fra</translation>
    </message>
    <message>
        <source>&amp;Print graph only</source>
        <translation>&amp;Udskriv grafik</translation>
    </message>
    <message>
        <source>Print graphics</source>
        <translation>Udskriv grafikken</translation>
    </message>
    <message>
        <source>Preview &amp;graphics</source>
        <translation>Vis gra&amp;fudskrift</translation>
    </message>
    <message>
        <source>Preview graphics</source>
        <translation>Vis grafudskrift</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Gem &amp;som...</translation>
    </message>
    <message>
        <source>Save the edited file under a new name</source>
        <translation>Gem den redigerede fil under et nyt navn</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Ryd listen</translation>
    </message>
    <message>
        <source>Open &amp;folder…</source>
        <translation>Åbn &amp;mappe…</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Hjemmeside</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Afslut programmet</translation>
    </message>
    <message>
        <source>Create a new HRM file from scratch</source>
        <translation>Opret en ny pulsfil fra bunden</translation>
    </message>
    <message>
        <source>Open an HRM file</source>
        <translation>Åbn en pulsfil</translation>
    </message>
    <message>
        <source>Preview the report</source>
        <translation>Vis rapporten før udskrift</translation>
    </message>
    <message>
        <source>Print the graphics</source>
        <translation>Udskriv grafikken</translation>
    </message>
    <message>
        <source>Save the graphics as a bitmap</source>
        <translation>Gem grafikken som bitmap</translation>
    </message>
    <message>
        <source>Turn the chart&apos;s 3D view on or off</source>
        <translation>Slå grafens 3D-visning til eller fra</translation>
    </message>
    <message>
        <source>Switch the time axis between clock time and training time</source>
        <translation>Skift tidsaksen mellem klokkeslæt og træningstid</translation>
    </message>
    <message>
        <source>Draw the charts again from the edited text</source>
        <translation>Tegn graferne igen ud fra den redigerede tekst</translation>
    </message>
    <message>
        <source>Clock time/training time</source>
        <translation>Klokkeslæt/træningstid</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Flere knapper</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Shows the temperature curve when the file has temperature</source>
        <translation>Viser temperaturkurven, når filen har temperatur</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Chooses the colour of the temperature curve</source>
        <translation>Vælger farven på temperaturkurven</translation>
    </message>
    <message>
        <source>Temperature axis</source>
        <translation>Temperaturakse</translation>
    </message>
    <message>
        <source>Temperature axis: automatic</source>
        <translation>Temperaturakse: automatisk</translation>
    </message>
    <message>
        <source>The temperature axis runs from the file&apos;s lowest to its highest temperature</source>
        <translation>Temperaturaksen går fra filens laveste til højeste temperatur</translation>
    </message>
    <message>
        <source>Temperature axis, lowest value</source>
        <translation>Temperaturaksens laveste værdi</translation>
    </message>
    <message>
        <source>Degrees at the bottom of the temperature axis</source>
        <translation>Grader nederst på temperaturaksen</translation>
    </message>
    <message>
        <source>Lowest temperature on the axis (°C)</source>
        <translation>Temperaturaksens laveste værdi (°C)</translation>
    </message>
    <message>
        <source>Temperature axis, highest value</source>
        <translation>Temperaturaksens højeste værdi</translation>
    </message>
    <message>
        <source>Degrees at the top of the temperature axis</source>
        <translation>Grader øverst på temperaturaksen</translation>
    </message>
    <message>
        <source>Highest temperature on the axis (°C)</source>
        <translation>Temperaturaksens højeste værdi (°C)</translation>
    </message>
</context>
<context>
    <name>zorvan::NewFileDialog</name>
    <message>
        <source>Create new HRM-file</source>
        <translation>Opret ny pulsfil</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Date of the workout</source>
        <translation>Træningens dato</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttidspunkt</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Interval between samples</source>
        <translation>Interval mellem målinger</translation>
    </message>
    <message>
        <source>Seconds between two samples</source>
        <translation>Sekunder mellem to målinger</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>5 s</source>
        <translation>5 sek</translation>
    </message>
    <message>
        <source>15 s</source>
        <translation>15 sek</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 sek</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>The note written into the file</source>
        <translation>Noten der skrives i filen</translation>
    </message>
    <message>
        <source>Heart rate zones</source>
        <translation>Pulszoner</translation>
    </message>
    <message>
        <source>Heart rate zone 3, upper limit</source>
        <translation>Pulszone 3, øvre grænse</translation>
    </message>
    <message>
        <source>Beats per minute</source>
        <translation>Slag i minuttet</translation>
    </message>
    <message>
        <source>Heart rate zone 3, lower limit</source>
        <translation>Pulszone 3, nedre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 2, upper limit</source>
        <translation>Pulszone 2, øvre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 2, lower limit</source>
        <translation>Pulszone 2, nedre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 1, upper limit</source>
        <translation>Pulszone 1, øvre grænse</translation>
    </message>
    <message>
        <source>Heart rate zone 1, lower limit</source>
        <translation>Pulszone 1, nedre grænse</translation>
    </message>
    <message>
        <source>Heart rate values</source>
        <translation>Pulsværdier</translation>
    </message>
    <message>
        <source>One value a line, beats per minute</source>
        <translation>Én værdi per linje, slag i minuttet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Hastigheder</translation>
    </message>
    <message>
        <source>One value a line, km/h</source>
        <translation>Én værdi per linje, km/t</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Kadence</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Kadencer</translation>
    </message>
    <message>
        <source>One value a line, per minute</source>
        <translation>Én værdi per linje, per minut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Saves the new file and opens it</source>
        <translation>Gemmer den nye fil og åbner den</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Closes without saving</source>
        <translation>Lukker uden at gemme</translation>
    </message>
    <message>
        <source>Hours, minutes and seconds</source>
        <translation>Timer, minutter og sekunder</translation>
    </message>
    <message>
        <source>HR values</source>
        <translation>Pulsværdier</translation>
    </message>
</context>
<context>
    <name>zorvan::SplashScreen</name>
    <message>
        <source>Training tools by the Zorvan team</source>
        <translation>Træningsværktøjer fra Zorvan-holdet</translation>
    </message>
    <message>
        <source>Please visit our homepage to download other programs.</source>
        <translation>Besøg vores hjemmeside for at hente andre programmer.</translation>
    </message>
</context>
</TS>
