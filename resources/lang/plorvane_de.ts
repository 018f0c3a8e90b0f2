<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Language</name>
        <message>
            <source>LANGID</source>
            <translation>1031</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TContactPage</name>
        <message>
            <source>Contact Us</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>Whether you have any problems with our software or want to submit feedback, Please contact us </source>
            <translation>Ob Sie Probleme mit unserer Software haben oder uns Ihre Meinung mitteilen möchten – schreiben Sie uns.</translation>
        </message>
        <message>
            <source>Write to support</source>
            <translation>An den Support schreiben</translation>
        </message>
        <message>
            <source>We are here for you, feel free to contact us with any issues or comments.</source>
            <translation>Wir sind für Sie da: Wenden Sie sich mit allen Fragen und Anregungen gern an uns.</translation>
        </message>
        <message>
            <source>Open the Brackwater Labs web site</source>
            <translation>Website von Brackwater Labs öffnen</translation>
        </message>
        <message>
            <source>Visit our homepage and see what other products we have for you.</source>
            <translation>Besuchen Sie unsere Website und entdecken Sie unsere weiteren Produkte.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::THelpWindow</name>
        <message>
            <source>Plorvane Pro Help</source>
            <translation>Plorvane Pro – Hilfe</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Find in this page</source>
            <translation>Auf dieser Seite suchen</translation>
        </message>
        <message>
            <source>The help could not be found. It belongs in the folder %1.</source>
            <translation>Die Hilfe wurde nicht gefunden. Sie gehört in den Ordner %1.</translation>
        </message>
        <message>
            <source>Not found</source>
            <translation>Nicht gefunden</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconAnalyzerPage</name>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Save as...</source>
            <translation>Speichern unter...</translation>
        </message>
        <message>
            <source>PNG Picture (*.png);;Bitmap (*.bmp)</source>
            <translation>PNG-Bild (*.png);;Bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>The picture could not be saved as %1.</source>
            <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>Icon Analyzer</source>
            <translation>Icon-Analyse</translation>
        </message>
        <message>
            <source>&amp;Load Icon</source>
            <translation>Icon &amp;laden</translation>
        </message>
        <message>
            <source>Click here to &lt;b&gt;Load Icon&lt;/b&gt; into the Browser</source>
            <translation>Klicken Sie hier, um ein &lt;b&gt;Icon&lt;/b&gt; in die Ansicht zu &lt;b&gt;laden&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Icon Preview</source>
            <translation>Icon-Vorschau</translation>
        </message>
        <message>
            <source>&lt;b&gt;Hint&lt;/b&gt;: you can rightclick on the image to &lt;b&gt;copy&lt;/b&gt; or &lt;b&gt;save as&lt;/b&gt;...</source>
            <translation>&lt;b&gt;Tipp&lt;/b&gt;: Mit einem Rechtsklick auf das Bild können Sie es &lt;b&gt;kopieren&lt;/b&gt; oder &lt;b&gt;speichern&lt;/b&gt;...</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparenz</translation>
        </message>
        <message>
            <source>Jump to First Subitem</source>
            <translation>Zum ersten Bild</translation>
        </message>
        <message>
            <source>Jump to Previous Subitem</source>
            <translation>Zum vorigen Bild</translation>
        </message>
        <message>
            <source>Jump to Next Subitem</source>
            <translation>Zum nächsten Bild</translation>
        </message>
        <message>
            <source>Jump to Last Subitem</source>
            <translation>Zum letzten Bild</translation>
        </message>
        <message>
            <source>Structure Details</source>
            <translation>Aufbau der Datei</translation>
        </message>
        <message>
            <source>Load Icon</source>
            <translation>Icon laden</translation>
        </message>
        <message>
            <source>Ico Files</source>
            <translation>Icon-Dateien</translation>
        </message>
        <message>
            <source>%1 is not an icon file: its type word is %2, an icon's is 1.</source>
            <translation>%1 ist keine Icon-Datei: Ihr Typwort ist %2, das eines Icons ist 1.</translation>
        </message>
        <message>
            <source>%1 is not an icon file.</source>
            <translation>%1 ist keine Icon-Datei.</translation>
        </message>
        <message>
            <source>This icon file is damaged: %1</source>
            <translation>Diese Icon-Datei ist beschädigt: %1</translation>
        </message>
        <message>
            <source>This image cannot be drawn: %1</source>
            <translation>Dieses Bild kann nicht angezeigt werden: %1</translation>
        </message>
        <message>
            <source>(%1 x %2 x %3 bit)</source>
            <translation>(%1 x %2 x %3 Bit)</translation>
        </message>
        <message>
            <source>(%1 x %2 x %3 bit PNG)</source>
            <translation>(%1 x %2 x %3 Bit PNG)</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TReportView</name>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconWizard</name>
        <message>
            <source>Wizard Start Page</source>
            <translation>Startseite des Assistenten</translation>
        </message>
        <message>
            <source>File List</source>
            <translation>Dateiliste</translation>
        </message>
        <message>
            <source>&lt;b&gt;File List&lt;/b&gt;&lt;BR&gt;Add Files You wish to convert to Icons. &lt;br&gt;&lt;br&gt;Hint: You can use either the List View or a Tree View.</source>
            <translation>&lt;b&gt;Dateiliste&lt;/b&gt;&lt;BR&gt;Fügen Sie die Dateien hinzu, die Sie in Icons umwandeln möchten. &lt;br&gt;&lt;br&gt;Tipp: Sie können die Listenansicht oder die Baumansicht verwenden.</translation>
        </message>
        <message>
            <source>Resolution and Filter Options</source>
            <translation>Auflösung und Filter</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Resolution and Filter Options&lt;/b&gt;&lt;BR&gt;Select what resolutions you need your Icons to have and which Filters will be used. &lt;BR&gt;&lt;BR&gt;Hint: Multiple Resolution selections will result in multiple Icons being created.</source>
            <translation>&lt;b&gt;Ausgabe: Auflösung und Filter&lt;/b&gt;&lt;BR&gt;Wählen Sie, welche Auflösungen Ihre Icons haben sollen und welcher Filter verwendet wird. &lt;BR&gt;&lt;BR&gt;Tipp: Für jede gewählte Auflösung wird ein eigenes Icon erstellt.</translation>
        </message>
        <message>
            <source>Transparency and Color Settings</source>
            <translation>Transparenz und Farben</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Transparency and Color Settings&lt;/b&gt;&lt;BR&gt;Select Color Depth for your Icons and choose the way Transparency has to be applied. </source>
            <translation>&lt;b&gt;Ausgabe: Transparenz und Farben&lt;/b&gt;&lt;BR&gt;Wählen Sie die Farbtiefe Ihrer Icons und die Art, wie die Transparenz bestimmt wird. </translation>
        </message>
        <message>
            <source>Saving Options</source>
            <translation>Speicheroptionen</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Saving Options&lt;/b&gt;&lt;BR&gt;Select the Folder where to create your Icons.</source>
            <translation>&lt;b&gt;Ausgabe: Speicheroptionen&lt;/b&gt;&lt;BR&gt;Wählen Sie den Ordner, in dem Ihre Icons erstellt werden.</translation>
        </message>
        <message>
            <source>Start Icon Processing</source>
            <translation>Icons erstellen</translation>
        </message>
        <message>
            <source>This filter is also relatively fast and produces smooth image.</source>
            <translation>Auch dieser Filter ist relativ schnell und liefert ein weiches Bild.</translation>
        </message>
        <message>
            <source>This filter produces sharp transition lines and is relatively fast. It produces reasonably good results with a little smoothing for both reduction and magnification.</source>
            <translation>Dieser Filter erzeugt scharfe Übergänge und ist relativ schnell. Beim Verkleinern wie beim Vergrößern liefert er recht gute Ergebnisse mit leichter Glättung.</translation>
        </message>
        <message>
            <source>The Hermite method creates noticeable smoothing but maintains a good degree of sharpness. It is relatively fast.</source>
            <translation>Das Hermite-Verfahren glättet sichtbar, bewahrt aber ein gutes Maß an Schärfe. Es ist relativ schnell.</translation>
        </message>
        <message>
            <source>This filter is also relatively fast and produces smooth image, bordering on soft.</source>
            <translation>Auch dieser Filter ist relativ schnell und liefert ein weiches, fast schon unscharfes Bild.</translation>
        </message>
        <message>
            <source>This method does not produce sharp transitions and may cause excessive blurring. It has the advantage of dampening noise and JPEG artifacts. B-spline is one of the slower filters.</source>
            <translation>Dieses Verfahren erzeugt keine scharfen Übergänge und kann zu starker Unschärfe führen. Dafür dämpft es Rauschen und JPEG-Artefakte. B-Spline gehört zu den langsameren Filtern.</translation>
        </message>
        <message>
            <source>This is a slow method but it usually produces the sharpest images. Under certain conditions, it may introduce some ringing patterns and emphasize JPEG artifacts.</source>
            <translation>Dieses Verfahren ist langsam, liefert aber meist die schärfsten Bilder. Unter Umständen erzeugt es Überschwinger (Ringing) und betont JPEG-Artefakte.</translation>
        </message>
        <message>
            <source>Resizing with this algorithm produces no sharp transitions and tends to be a good compromise between the "ringing" effect of Lanczos and "blurring" of other methods.The Mitchell algorithm produces good results when enlarging pictures. It is also one of the slower filters.</source>
            <translation>Dieses Verfahren erzeugt keine harten Übergänge und ist meist ein guter Kompromiss zwischen dem „Ringing“ von Lanczos und der „Unschärfe“ anderer Verfahren. Das Mitchell-Verfahren liefert beim Vergrößern gute Ergebnisse. Es gehört ebenfalls zu den langsameren Filtern.</translation>
        </message>
        <message>
            <source>The image is simply stretched to the new size. This is the fastest method but produces the least smoothing.</source>
            <translation>Das Bild wird einfach auf die neue Größe gestreckt. Das ist das schnellste Verfahren, glättet aber am wenigsten.</translation>
        </message>
        <message>
            <source>Plorvane Pro Icon Wizard</source>
            <translation>Plorvane Pro Icon-Assistent</translation>
        </message>
        <message>
            <source>Icon Wizard</source>
            <translation>Icon-Assistent</translation>
        </message>
        <message>
            <source>WIZARD</source>
            <translation>ASSISTENT</translation>
        </message>
        <message>
            <source>This wizard leads you in a few steps from your pictures to finished icons: add the files, choose the sizes and the filter, the transparency and the colors, and the folder for your icons.&lt;br&gt;&lt;br&gt;Click &lt;b&gt;NEXT&lt;/b&gt; to begin.</source>
            <translation>Dieser Assistent führt Sie in wenigen Schritten von Ihren Bildern zu fertigen Icons: Dateien hinzufügen, Größen und Filter, Transparenz und Farben sowie den Ordner für Ihre Icons wählen.&lt;br&gt;&lt;br&gt;Klicken Sie auf &lt;b&gt;WEITER&lt;/b&gt;, um zu beginnen.</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Resampling Filter</source>
            <translation>Skalierungsfilter</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparenz</translation>
        </message>
        <message>
            <source>Color Depth</source>
            <translation>Farbtiefe</translation>
        </message>
        <message>
            <source>Destination Directory</source>
            <translation>Zielordner</translation>
        </message>
        <message>
            <source>&amp;NEXT</source>
            <translation>&amp;WEITER</translation>
        </message>
        <message>
            <source>&amp;FINISH</source>
            <translation>&amp;FERTIGSTELLEN</translation>
        </message>
        <message>
            <source>&amp;RUN AGAIN</source>
            <translation>&amp;ERNEUT STARTEN</translation>
        </message>
        <message>
            <source>&lt;b&gt;Next Step&lt;/b&gt;: </source>
            <translation>&lt;b&gt;Nächster Schritt&lt;/b&gt;: </translation>
        </message>
        <message>
            <source>&amp;BACK</source>
            <translation>&amp;ZURÜCK</translation>
        </message>
        <message>
            <source>&lt;b&gt;Back to Previous Step&lt;/b&gt;: </source>
            <translation>&lt;b&gt;Zurück zum vorigen Schritt&lt;/b&gt;: </translation>
        </message>
        <message>
            <source>&amp;HELP</source>
            <translation>&amp;HILFE</translation>
        </message>
        <message>
            <source>Load the &lt;b&gt;Help Content&lt;/b&gt;.</source>
            <translation>Die &lt;b&gt;Hilfe&lt;/b&gt; öffnen.</translation>
        </message>
        <message>
            <source> &amp;Close Wizard</source>
            <translation> Assistent &amp;beenden</translation>
        </message>
        <message>
            <source>&lt;b&gt;Close the Wizard&lt;/b&gt; and Return to Main Application</source>
            <translation>&lt;b&gt;Assistenten schließen&lt;/b&gt; und zum Hauptfenster zurückkehren</translation>
        </message>
        <message>
            <source>No Files selected.</source>
            <translation>Keine Dateien ausgewählt.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TOpenPictureDialog</name>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TPlorvaneApplication</name>
        <message>
            <source>An unknown error occurred.</source>
            <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TPlorvaneMainForm</name>
        <message>
            <source>Processing</source>
            <translation>Verarbeitung</translation>
        </message>
        <message>
            <source>File Queue</source>
            <translation>Dateiliste</translation>
        </message>
        <message>
            <source>Quick Start Guide</source>
            <translation>Schnellstart</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Support</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>Brackwater Web Site</source>
            <translation>Website von Brackwater</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über $AppName</translation>
        </message>
        <message>
            <source>Icon Options</source>
            <translation>Icon-Optionen</translation>
        </message>
        <message>
            <source>Icon Analyzer</source>
            <translation>Icon-Analyse</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>Willkommen</translation>
        </message>
        <message>
            <source>Life Update</source>
            <translation>Online-Update</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Icon &amp;Wizard</source>
            <translation>Icon-&amp;Assistent</translation>
        </message>
        <message>
            <source>Launch the &lt;b&gt;Icon Wizard&lt;/b&gt;.</source>
            <translation>Den &lt;b&gt;Icon-Assistenten&lt;/b&gt; starten.</translation>
        </message>
        <message>
            <source>&amp;Select Images</source>
            <translation>Bilder &amp;wählen</translation>
        </message>
        <message>
            <source>&lt;b&gt;Select&lt;/b&gt; one or more &lt;b&gt;images&lt;/b&gt; for conversion.</source>
            <translation>Ein oder mehrere &lt;b&gt;Bilder&lt;/b&gt; zum Umwandeln &lt;b&gt;auswählen&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Set&amp;tings</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>Set your output directory and customize the icon &lt;b&gt;Options&lt;/b&gt;.</source>
            <translation>Zielordner festlegen und die Icon-&lt;b&gt;Optionen&lt;/b&gt; anpassen.</translation>
        </message>
        <message>
            <source>Convert</source>
            <translation>Umwandeln</translation>
        </message>
        <message>
            <source>Click here to &lt;b&gt;convert&lt;/b&gt; your selected images.</source>
            <translation>Klicken Sie hier, um die gewählten Bilder &lt;b&gt;umzuwandeln&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Icon &amp;Viewer</source>
            <translation>Icon-&amp;Betrachter</translation>
        </message>
        <message>
            <source>Icon into the &lt;b&gt;Browser&lt;/b&gt;, view your *.ico files..</source>
            <translation>Öffnen Sie Ihre *.ico-Dateien im &lt;b&gt;Betrachter&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&amp;Updates</source>
            <translation>&amp;Updates</translation>
        </message>
        <message>
            <source>Check for &lt;b&gt;Updates&lt;/b&gt;.</source>
            <translation>Nach &lt;b&gt;Updates&lt;/b&gt; suchen.</translation>
        </message>
        <message>
            <source>View &amp;Results</source>
            <translation>&amp;Ergebnisse</translation>
        </message>
        <message>
            <source>Review &lt;b&gt;Results&lt;/b&gt; from last conversion.</source>
            <translation>&lt;b&gt;Ergebnisse&lt;/b&gt; der letzten Umwandlung ansehen.</translation>
        </message>
        <message>
            <source>About &amp; Help</source>
            <translation>Info &amp; Hilfe</translation>
        </message>
        <message>
            <source>Back to Main Page</source>
            <translation>Zurück zur Startseite</translation>
        </message>
        <message>
            <source>Get started in 3 easy steps:&lt;br&gt;   1. "Select Images", &lt;br&gt;   2. customize "Settings", &lt;br&gt;   3. Hit "Convert".</source>
            <translation>In 3 einfachen Schritten loslegen:&lt;br&gt;   1. „Bilder wählen“, &lt;br&gt;   2. „Optionen“ anpassen, &lt;br&gt;   3. „Umwandeln“ klicken.</translation>
        </message>
        <message>
            <source>Visit the Brackwater Website.</source>
            <translation>Die Website von Brackwater besuchen.</translation>
        </message>
        <message>
            <source>Open Icon Wizard: &lt;br&gt;If you are new to &lt;b&gt;Plorvane&lt;/b&gt;, try the easy to use &lt;b&gt;IconWizard&lt;/b&gt; View.</source>
            <translation>Icon-Assistent öffnen: &lt;br&gt;Wenn Sie &lt;b&gt;Plorvane&lt;/b&gt; zum ersten Mal nutzen, probieren Sie den einfachen &lt;b&gt;Icon-Assistenten&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Visit the Brackwater Labs Website to learn more about other products and releases.</source>
            <translation>Auf der Website von Brackwater Labs erfahren Sie mehr über weitere Produkte und neue Versionen.</translation>
        </message>
        <message>
            <source>images to Windows icons</source>
            <translation>Bilder werden Windows-Icons</translation>
        </message>
        <message>
            <source>Icon sizes 16 to 256 px  ·  1 to 32 bit colour</source>
            <translation>Icon-Größen 16 bis 256 px  ·  1 bis 32 Bit Farbtiefe</translation>
        </message>
        <message>
            <source>Drop images on the queue or pick them with Select Images.</source>
            <translation>Ziehen Sie Bilder einfach in die Dateiliste.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxAboutForm</name>
        <message>
            <source>Homepage:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>Contact Email:</source>
            <translation>Kontakt-E-Mail:</translation>
        </message>
        <message>
            <source>Visit Homepage</source>
            <translation>Website besuchen</translation>
        </message>
        <message>
            <source>Tell a Friend</source>
            <translation>Weiterempfehlen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Im Browser öffnen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Open Contact Form in Browser</source>
            <translation>Kontaktformular im Browser öffnen</translation>
        </message>
        <message>
            <source>Create Mail in Default Mail Client</source>
            <translation>E-Mail im Standard-Mailprogramm schreiben</translation>
        </message>
        <message>
            <source>Version: %s</source>
            <translation>Version: %s</translation>
        </message>
        <message>
            <source>Have a look at %1</source>
            <translation>Schau dir mal %1 an</translation>
        </message>
        <message>
            <source>Hello,

I make my Windows icons with %1. You can find it here: %2</source>
            <translation>Hallo,

ich erstelle meine Windows-Icons mit %1. Du findest es hier: %2</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxSmartUpdate</name>
        <message>
            <source>$AppName Updates</source>
            <translation>$AppName-Updates</translation>
        </message>
        <message>
            <source>Download the latest updates!</source>
            <translation>Laden Sie die neuesten Updates herunter!</translation>
        </message>
        <message>
            <source>Checking For Updates...</source>
            <translation>Suche nach Updates...</translation>
        </message>
        <message>
            <source>New Version Found.</source>
            <translation>Neue Version gefunden.</translation>
        </message>
        <message>
            <source>Do you wish to proceed with automatic Update?</source>
            <translation>Möchten Sie mit dem automatischen Update fortfahren?</translation>
        </message>
        <message>
            <source>New Version:</source>
            <translation>Neue Version:</translation>
        </message>
        <message>
            <source>No Updates available</source>
            <translation>Keine Updates verfügbar</translation>
        </message>
        <message>
            <source>There are no new updates available.</source>
            <translation>Es sind keine neuen Updates verfügbar.</translation>
        </message>
        <message>
            <source>You have the latest version.</source>
            <translation>Sie haben bereits die neueste Version.</translation>
        </message>
        <message>
            <source>Step 1 / 2: Download in Progress...</source>
            <translation>Schritt 1 / 2: Download läuft...</translation>
        </message>
        <message>
            <source>Downloading Updates. Please wait...</source>
            <translation>Updates werden heruntergeladen. Bitte warten...</translation>
        </message>
        <message>
            <source>Step 2 / 2: Application Restart</source>
            <translation>Schritt 2 / 2: Neustart des Programms</translation>
        </message>
        <message>
            <source>This application needs to be restarted to apply the updates.</source>
            <translation>Das Programm muss neu gestartet werden, um die Updates zu übernehmen.</translation>
        </message>
        <message>
            <source>Confirm to restart now.</source>
            <translation>Bestätigen Sie, um jetzt neu zu starten.</translation>
        </message>
        <message>
            <source>Update Successful</source>
            <translation>Update erfolgreich</translation>
        </message>
        <message>
            <source>Update Failed</source>
            <translation>Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>Connection to server failed</source>
            <translation>Verbindung zum Server fehlgeschlagen</translation>
        </message>
        <message>
            <source>Click below for details.</source>
            <translation>Klicken Sie unten, um Details zu sehen.</translation>
        </message>
        <message>
            <source>Please check your internet connection or go to our website to download the newest version of this software.</source>
            <translation>Bitte prüfen Sie Ihre Internetverbindung oder laden Sie die neueste Version dieser Software von unserer Website herunter.</translation>
        </message>
        <message>
            <source>Click here to visit Download Page</source>
            <translation>Hier klicken, um die Download-Seite zu öffnen</translation>
        </message>
        <message>
            <source>The update could not be saved: the disk is full or cannot be written.</source>
            <translation>Das Update konnte nicht gespeichert werden: Der Datenträger ist voll oder nicht beschreibbar.</translation>
        </message>
        <message>
            <source>The update could not be verified and was discarded.</source>
            <translation>Das Update konnte nicht überprüft werden und wurde verworfen.</translation>
        </message>
        <message>
            <source>The server's address or its redirect to another address was refused.</source>
            <translation>Die Adresse des Servers oder seine Umleitung auf eine andere Adresse wurde abgelehnt.</translation>
        </message>
        <message>
            <source>The server sent the update too slowly or stopped sending it.</source>
            <translation>Der Server hat das Update zu langsam oder nicht mehr gesendet.</translation>
        </message>
        <message>
            <source>Please go to our website to download the newest version of this software.</source>
            <translation>Bitte laden Sie die neueste Version dieser Software von unserer Website herunter.</translation>
        </message>
        <message>
            <source>Administrator Account required to proceed.</source>
            <translation>Zum Fortfahren ist ein Administratorkonto erforderlich.</translation>
        </message>
        <message>
            <source>Please contact administrator or go to our website to download the newest version of this software.</source>
            <translation>Bitte wenden Sie sich an Ihren Administrator oder laden Sie die neueste Version dieser Software von unserer Website herunter.</translation>
        </message>
        <message>
            <source>Download the Latest $AppName Updates</source>
            <translation>Die neuesten $AppName-Updates herunterladen</translation>
        </message>
        <message>
            <source>Your Version:</source>
            <translation>Ihre Version:</translation>
        </message>
        <message>
            <source>Press the "$Caption" Button below to begin.</source>
            <translation>Klicken Sie unten auf die Schaltfläche „$Caption“, um zu beginnen.</translation>
        </message>
        <message>
            <source>Update Now</source>
            <translation>Jetzt aktualisieren</translation>
        </message>
        <message>
            <source>Overall Progress...</source>
            <translation>Gesamtfortschritt...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Download Details</source>
            <translation>Download-Details</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Show Details</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>Proxy Settings</source>
            <translation>Proxy-Einstellungen</translation>
        </message>
        <message>
            <source>Restart Program</source>
            <translation>Programm neu starten</translation>
        </message>
        <message>
            <source>Use direct connection</source>
            <translation>Direkte Verbindung verwenden</translation>
        </message>
        <message>
            <source>Use proxy settings</source>
            <translation>Proxy-Einstellungen verwenden</translation>
        </message>
        <message>
            <source>Proxy Server :</source>
            <translation>Proxyserver:</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>Proxy User ID :</source>
            <translation>Proxy-Benutzername:</translation>
        </message>
        <message>
            <source>Proxy Password :</source>
            <translation>Proxy-Kennwort:</translation>
        </message>
        <message>
            <source>Save and continue</source>
            <translation>Speichern und fortfahren</translation>
        </message>
        <message>
            <source>Enter the name or address of the proxy server.</source>
            <translation>Geben Sie den Namen oder die Adresse des Proxyservers ein.</translation>
        </message>
        <message>
            <source>The proxy server's name must not contain blanks.</source>
            <translation>Der Name des Proxyservers darf keine Leerzeichen enthalten.</translation>
        </message>
        <message>
            <source>The port must be a number from 0 to 65535 (0: the proxy's usual port).</source>
            <translation>Der Port muss eine Zahl von 0 bis 65535 sein (0: der übliche Port des Proxys).</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TUpdatePage</name>
        <message>
            <source>Plorvane Pro</source>
            <translation>Plorvane Pro</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TImagesFromFolderForm</name>
        <message>
            <source>Add Images From Folder</source>
            <translation>Bilder aus Ordner hinzufügen</translation>
        </message>
        <message>
            <source>Include Subfolders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message>
            <source>Image Filter</source>
            <translation>Bildfilter</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Adding Files</source>
            <translation>Dateien werden hinzugefügt</translation>
        </message>
        <message>
            <source>%1 files looked at, %2 added to the queue</source>
            <translation>%1 Dateien geprüft, %2 zur Liste hinzugefügt</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TShellTreeView</name>
        <message>
            <source>Folder View</source>
            <translation>Ordneransicht</translation>
        </message>
        <message>
            <source>Gathering the checked files...</source>
            <translation>Die markierten Dateien werden gesammelt...</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Anhalten</translation>
        </message>
        <message>
            <source>Gathering the checked files: %1 found</source>
            <translation>Die markierten Dateien werden gesammelt: %1 gefunden</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TFolderTreeModel</name>
        <message>
            <source>Desktop</source>
            <translation>Desktop</translation>
        </message>
        <message>
            <source>Documents</source>
            <translation>Dokumente</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <source>Network Share</source>
            <translation>Netzwerkfreigabe</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-Datei</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Modified</source>
            <translation>Geändert</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Path</source>
            <translation>Pfad</translation>
        </message>
    </context>
    <context>
        <name>plorvane::ShellOpen</name>
        <message>
            <source>No mail program is set up on this computer.</source>
            <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet.</translation>
        </message>
        <message>
            <source>No mail program is set up on this computer. Please write to %1.</source>
            <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet. Bitte schreiben Sie an %1.</translation>
        </message>
        <message>
            <source>No web browser is set up on this computer. Please open %1 yourself.</source>
            <translation>Auf diesem Computer ist kein Webbrowser eingerichtet. Bitte öffnen Sie %1 selbst.</translation>
        </message>
        <message>
            <source>%1 cannot be opened: it does not exist.</source>
            <translation>%1 kann nicht geöffnet werden: es existiert nicht.</translation>
        </message>
        <message>
            <source>No program on this computer opens %1.</source>
            <translation>Kein Programm auf diesem Computer kann %1 öffnen.</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Plorvane Pro cannot open these files:</source>
            <translation>Plorvane Pro kann diese Dateien nicht öffnen:</translation>
        </message>
    </context>
    <context>
        <name>PackagedUpdate</name>
        <message>
            <source>&lt;b&gt;Updates come through your system's packages.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Plorvane Pro was installed by your system's package manager, and the system's software updates keep it up to date. The automatic check for updates is off.</source>
            <translation>&lt;b&gt;Updates kommen über die Pakete Ihres Systems.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Plorvane Pro wurde von der Paketverwaltung Ihres Systems installiert und wird mit den Softwareaktualisierungen des Systems auf dem neuesten Stand gehalten. Die automatische Suche nach Updates ist ausgeschaltet.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::UpdateHooks</name>
        <message>
            <source>The downloaded update was not installed: %1</source>
            <translation>Das heruntergeladene Update wurde nicht installiert: %1</translation>
        </message>
        <message>
            <source>The update to %1 was not installed; this version stays. %2</source>
            <translation>Das Update auf %1 wurde nicht installiert; diese Version bleibt. %2</translation>
        </message>
        <message>
            <source>The update to %1 was installed, but %2 could not be started; please start it yourself.</source>
            <translation>Das Update auf %1 wurde installiert, aber %2 konnte nicht gestartet werden; bitte starten Sie es selbst.</translation>
        </message>
        <message>
            <source>%1 could not be started again; please start it yourself.</source>
            <translation>%1 konnte nicht neu gestartet werden; bitte starten Sie es selbst.</translation>
        </message>
        <message>
            <source>An interrupted update could not be completed and was undone; this version stays. %1</source>
            <translation>Ein unterbrochenes Update konnte nicht abgeschlossen werden und wurde rückgängig gemacht; diese Version bleibt. %1</translation>
        </message>
    </context>
    <context>
        <name>plorvane::EngineText</name>
        <message>
            <source>Invalid bitmap size {} x {}</source>
            <translation>Ungültige Bitmap-Größe {} x {}</translation>
        </message>
        <message>
            <source>Bitmap of {} x {} pixels is too large</source>
            <translation>Eine Bitmap von {} x {} Pixeln ist zu groß</translation>
        </message>
        <message>
            <source>Unexpected end of file: {} bytes needed at offset {}, but the file has {}</source>
            <translation>Unerwartetes Dateiende: {} Bytes werden an Position {} gebraucht, die Datei hat aber {}</translation>
        </message>
        <message>
            <source>Unexpected end of file: offset {} is past the end of the file ({} bytes)</source>
            <translation>Unerwartetes Dateiende: Position {} liegt hinter dem Dateiende ({} Bytes)</translation>
        </message>
        <message>
            <source>Unexpected end of file: {} bytes at offset {} lie past the end of the file ({} bytes)</source>
            <translation>Unerwartetes Dateiende: {} Bytes an Position {} liegen hinter dem Dateiende ({} Bytes)</translation>
        </message>
        <message>
            <source>Not converted: the run stopped at an earlier error</source>
            <translation>Nicht umgewandelt: Der Lauf brach bei einem früheren Fehler ab</translation>
        </message>
        <message>
            <source>Not converted: the run was cancelled</source>
            <translation>Nicht umgewandelt: Der Lauf wurde abgebrochen</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>ist ein Ordner</translation>
        </message>
        <message>
            <source>File do not exist</source>
            <translation>Die Datei existiert nicht</translation>
        </message>
        <message>
            <source>Cannot write "{}": an icon file holds at most {} images, not {}</source>
            <translation>„{}“ kann nicht geschrieben werden: Eine Icon-Datei fasst höchstens {} Bilder, nicht {}</translation>
        </message>
        <message>
            <source>Cannot write "{}": a folder has that name</source>
            <translation>„{}“ kann nicht geschrieben werden: Ein Ordner trägt diesen Namen</translation>
        </message>
        <message>
            <source>This kind of picture cannot be made into an icon</source>
            <translation>Aus dieser Art von Bild lässt sich kein Icon machen</translation>
        </message>
        <message>
            <source>The picture is empty</source>
            <translation>Das Bild ist leer</translation>
        </message>
        <message>
            <source>Cannot open file "{}". {}</source>
            <translation>Die Datei „{}“ kann nicht geöffnet werden. {}</translation>
        </message>
        <message>
            <source>Cannot read file "{}". {}</source>
            <translation>Die Datei „{}“ kann nicht gelesen werden. {}</translation>
        </message>
        <message>
            <source>{} bits per pixel cannot be rebuilt</source>
            <translation>{} Bit pro Pixel können nicht wiederhergestellt werden</translation>
        </message>
        <message>
            <source>Unexpected end of file: the icon directory of {} entries needs {} bytes at offset 6, but the file has {}</source>
            <translation>Unerwartetes Dateiende: Das Icon-Verzeichnis mit {} Einträgen braucht {} Bytes ab Position 6, die Datei hat aber {}</translation>
        </message>
        <message>
            <source>Icon image {}: {}</source>
            <translation>Icon-Bild {}: {}</translation>
        </message>
        <message>
            <source>it starts at offset {}, outside the file</source>
            <translation>es beginnt an Position {}, außerhalb der Datei</translation>
        </message>
        <message>
            <source>its bitmap header at offset {} needs {} bytes, but the file has {}</source>
            <translation>sein Bitmap-Kopf an Position {} braucht {} Bytes, die Datei hat aber {}</translation>
        </message>
        <message>
            <source>The icon has no image {}</source>
            <translation>Das Icon hat kein Bild {}</translation>
        </message>
        <message>
            <source>The bitmap header of icon image {} was not read</source>
            <translation>Der Bitmap-Kopf von Icon-Bild {} wurde nicht gelesen</translation>
        </message>
        <message>
            <source>The icon holds no images</source>
            <translation>Das Icon enthält keine Bilder</translation>
        </message>
        <message>
            <source>Icon image {}: its directory entry was not read</source>
            <translation>Icon-Bild {}: Sein Verzeichniseintrag wurde nicht gelesen</translation>
        </message>
        <message>
            <source>its bits would start at offset {}, outside the file ({} bytes)</source>
            <translation>seine Bilddaten würden an Position {} beginnen, außerhalb der Datei ({} Bytes)</translation>
        </message>
        <message>
            <source>its colour table of {} entries needs {} bytes, but only {} remain</source>
            <translation>seine Farbtabelle mit {} Einträgen braucht {} Bytes, es bleiben aber nur {}</translation>
        </message>
        <message>
            <source>its {} x {} pixels at {} bits need {} bytes, but only {} remain</source>
            <translation>seine {} x {} Pixel mit {} Bit brauchen {} Bytes, es bleiben aber nur {}</translation>
        </message>
        <message>
            <source>the drawing cannot be read</source>
            <translation>die Zeichnung kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>the drawing came out at a wrong size</source>
            <translation>die Zeichnung hat die falsche Größe ergeben</translation>
        </message>
        <message>
            <source>{} cannot be drawn: its drawing library took longer than {} seconds</source>
            <translation>{} kann nicht gezeichnet werden: Die Zeichenbibliothek brauchte länger als {} Sekunden</translation>
        </message>
        <message>
            <source>{} cannot be drawn: {}</source>
            <translation>{} kann nicht gezeichnet werden: {}</translation>
        </message>
        <message>
            <source>{} cannot be drawn: its drawing process stopped</source>
            <translation>{} kann nicht gezeichnet werden: Der Zeichenprozess wurde beendet</translation>
        </message>
        <message>
            <source>its drawing library took more than {} seconds of processor time</source>
            <translation>die Zeichenbibliothek brauchte mehr als {} Sekunden Prozessorzeit</translation>
        </message>
        <message>
            <source>its drawing library was stopped at its limits</source>
            <translation>die Zeichenbibliothek wurde an ihren Grenzen angehalten</translation>
        </message>
        <message>
            <source>its drawing library crashed (SIG{})</source>
            <translation>die Zeichenbibliothek ist abgestürzt (SIG{})</translation>
        </message>
        <message>
            <source>its drawing process stopped (exit code {})</source>
            <translation>der Zeichenprozess wurde beendet (Exit-Code {})</translation>
        </message>
        <message>
            <source>its drawing process answered wrongly</source>
            <translation>der Zeichenprozess hat falsch geantwortet</translation>
        </message>
        <message>
            <source>{} cannot be drawn: no connection to a drawing process can be made</source>
            <translation>{} kann nicht gezeichnet werden: Es kann keine Verbindung zu einem Zeichenprozess hergestellt werden</translation>
        </message>
        <message>
            <source>{} cannot be drawn: no process can be started for it</source>
            <translation>{} kann nicht gezeichnet werden: Dafür kann kein Prozess gestartet werden</translation>
        </message>
        <message>
            <source>{} cannot be read: {} cannot be loaded ({})</source>
            <translation>{} kann nicht gelesen werden: {} kann nicht geladen werden ({})</translation>
        </message>
        <message>
            <source>{} cannot be read: this build of Plorvane Pro has no drawing library</source>
            <translation>{} kann nicht gelesen werden: Diese Ausgabe von Plorvane Pro hat keine Zeichenbibliothek</translation>
        </message>
        <message>
            <source>The filter "None" has no resampling kernel</source>
            <translation>Der Filter „None“ hat keinen Resampling-Kern</translation>
        </message>
        <message>
            <source>Autodesk palette value {} is out of range (0 to 63)</source>
            <translation>Der Autodesk-Palettenwert {} liegt außerhalb des Bereichs (0 bis 63)</translation>
        </message>
        <message>
            <source>Autodesk image with {} bits per pixel is not supported</source>
            <translation>Autodesk-Bilder mit {} Bit pro Pixel werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Compressed Autodesk images are not supported</source>
            <translation>Komprimierte Autodesk-Bilder werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Not an Autodesk Animator image: the magic number 0x9119 is missing</source>
            <translation>Kein Autodesk-Animator-Bild: Die Kennung 0x9119 fehlt</translation>
        </message>
        <message>
            <source>Autodesk image is cut short: {} x {} pixels need {} bytes, {} remain</source>
            <translation>Das Autodesk-Bild ist abgeschnitten: {} x {} Pixel brauchen {} Bytes, es bleiben {}</translation>
        </message>
        <message>
            <source>OS/2 bitmap arrays are not supported</source>
            <translation>OS/2-Bitmap-Arrays werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Not a Windows bitmap file: it starts neither with "BM" nor with a bitmap header</source>
            <translation>Keine Windows-Bitmap-Datei: Sie beginnt weder mit „BM“ noch mit einem Bitmap-Kopf</translation>
        </message>
        <message>
            <source>Dr. Halo palette with {} colours is not supported</source>
            <translation>Dr.-Halo-Paletten mit {} Farben werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Dr. Halo palette has a maximum colour value of 0</source>
            <translation>Die Dr.-Halo-Palette hat einen größten Farbwert von 0</translation>
        </message>
        <message>
            <source>Palette file "{}" is damaged: {}</source>
            <translation>Die Palettendatei „{}“ ist beschädigt: {}</translation>
        </message>
        <message>
            <source>Dr. Halo image line {} runs past the image width</source>
            <translation>Zeile {} des Dr.-Halo-Bildes reicht über die Bildbreite hinaus</translation>
        </message>
        <message>
            <source>Dr. Halo image line {} ends after {} of {} pixels</source>
            <translation>Zeile {} des Dr.-Halo-Bildes endet nach {} von {} Pixeln</translation>
        </message>
        <message>
            <source>Dr. Halo image is cut short: {} lines of {} pixels cannot fit in {} bytes</source>
            <translation>Das Dr.-Halo-Bild ist abgeschnitten: {} Zeilen zu {} Pixeln passen nicht in {} Bytes</translation>
        </message>
        <message>
            <source>Bitmaps holding embedded JPEG or PNG data are not supported</source>
            <translation>Bitmaps mit eingebetteten JPEG- oder PNG-Daten werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Unknown bitmap compression {}</source>
            <translation>Unbekannte Bitmap-Kompression {}</translation>
        </message>
        <message>
            <source>Unsupported bitmap: {} bits per pixel with compression {}</source>
            <translation>Nicht unterstützte Bitmap: {} Bit pro Pixel mit Kompression {}</translation>
        </message>
        <message>
            <source>Run-length encoded bitmaps cannot be stored top-down</source>
            <translation>Lauflängenkodierte Bitmaps können nicht von oben nach unten gespeichert sein</translation>
        </message>
        <message>
            <source>Run-length encoded data runs past the end of the image</source>
            <translation>Die lauflängenkodierten Daten reichen über das Bildende hinaus</translation>
        </message>
        <message>
            <source>Run-length encoded data runs past the end of row {}</source>
            <translation>Die lauflängenkodierten Daten reichen über das Ende von Zeile {} hinaus</translation>
        </message>
        <message>
            <source>Run-length encoded delta moves past the end of the image</source>
            <translation>Ein lauflängenkodierter Sprung führt über das Bildende hinaus</translation>
        </message>
        <message>
            <source>Unknown bitmap header size {}</source>
            <translation>Unbekannte Größe des Bitmap-Kopfes: {}</translation>
        </message>
        <message>
            <source>OS/2 bitmaps with Huffman or 24-bit run-length compression are not supported</source>
            <translation>OS/2-Bitmaps mit Huffman- oder 24-Bit-Lauflängenkompression werden nicht unterstützt</translation>
        </message>
        <message>
            <source>The EPS file has no preview image: only EPS files with a TIFF preview can be read</source>
            <translation>Die EPS-Datei hat kein Vorschaubild: Nur EPS-Dateien mit TIFF-Vorschau können gelesen werden</translation>
        </message>
        <message>
            <source>Invalid EPS file: the {} section (offset {}, {} bytes) lies outside the file ({} bytes)</source>
            <translation>Ungültige EPS-Datei: Der Abschnitt {} (Position {}, {} Bytes) liegt außerhalb der Datei ({} Bytes)</translation>
        </message>
        <message>
            <source>Invalid EPS preview: {}</source>
            <translation>Ungültige EPS-Vorschau: {}</translation>
        </message>
        <message>
            <source>Not a Windows icon file: the file is too short</source>
            <translation>Keine Windows-Icon-Datei: Die Datei ist zu kurz</translation>
        </message>
        <message>
            <source>Not a Windows icon file: the header is wrong</source>
            <translation>Keine Windows-Icon-Datei: Der Dateikopf ist falsch</translation>
        </message>
        <message>
            <source>The icon file holds no images</source>
            <translation>Die Icon-Datei enthält keine Bilder</translation>
        </message>
        <message>
            <source>The icon directory of {} entries runs past the end of the file</source>
            <translation>Das Icon-Verzeichnis mit {} Einträgen reicht über das Dateiende hinaus</translation>
        </message>
        <message>
            <source>Icon image {} lies past the end of the file: {} bytes at offset {}, but the file has {} bytes</source>
            <translation>Icon-Bild {} liegt hinter dem Dateiende: {} Bytes an Position {}, die Datei hat aber {} Bytes</translation>
        </message>
        <message>
            <source>Icon image {} uses a compression icons do not allow</source>
            <translation>Icon-Bild {} verwendet eine Kompression, die Icons nicht erlauben</translation>
        </message>
        <message>
            <source>Icon image {} is truncated: its transparency mask is missing</source>
            <translation>Icon-Bild {} ist abgeschnitten: Seine Transparenzmaske fehlt</translation>
        </message>
        <message>
            <source>Cannot read JPEG image: {}</source>
            <translation>Das JPEG-Bild kann nicht gelesen werden: {}</translation>
        </message>
        <message>
            <source>Cannot read JPEG image: the file is empty</source>
            <translation>Das JPEG-Bild kann nicht gelesen werden: Die Datei ist leer</translation>
        </message>
        <message>
            <source>{} has an empty picture frame</source>
            <translation>{} hat einen leeren Bildrahmen</translation>
        </message>
        <message>
            <source>{} is too large: {} x {} pixels</source>
            <translation>{} ist zu groß: {} x {} Pixel</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its description ({} characters at offset {}) lies outside its header record of {} bytes</source>
            <translation>Die Enhanced-Metafile-Datei ist beschädigt: Ihre Beschreibung ({} Zeichen an Position {}) liegt außerhalb ihres Kopfdatensatzes von {} Bytes</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its pixel format ({} bytes at offset {}) lies outside its header record of {} bytes</source>
            <translation>Die Enhanced-Metafile-Datei ist beschädigt: Ihr Pixelformat ({} Bytes an Position {}) liegt außerhalb ihres Kopfdatensatzes von {} Bytes</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: the end record at offset {} has a wrong size</source>
            <translation>Die Enhanced-Metafile-Datei ist beschädigt: Der Enddatensatz an Position {} hat eine falsche Größe</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its palette ({} entries at offset {}) lies outside its end record</source>
            <translation>Die Enhanced-Metafile-Datei ist beschädigt: Ihre Palette ({} Einträge an Position {}) liegt außerhalb ihres Enddatensatzes</translation>
        </message>
        <message>
            <source>Windows metafile is damaged: the checksum of its placeable header is wrong</source>
            <translation>Die Windows-Metafile-Datei ist beschädigt: Die Prüfsumme ihres Placeable-Kopfes ist falsch</translation>
        </message>
        <message>
            <source>Windows metafile gives 0 units per inch</source>
            <translation>Die Windows-Metafile-Datei gibt 0 Einheiten pro Zoll an</translation>
        </message>
        <message>
            <source>Not a Windows metafile: the metafile header is missing</source>
            <translation>Keine Windows-Metafile-Datei: Der Metafile-Kopf fehlt</translation>
        </message>
        <message>
            <source>Windows metafile is damaged: the record at offset {} has a wrong size</source>
            <translation>Die Windows-Metafile-Datei ist beschädigt: Der Datensatz an Position {} hat eine falsche Größe</translation>
        </message>
        <message>
            <source>Windows metafile has neither a placeable header nor a window extent: its size is unknown</source>
            <translation>Die Windows-Metafile-Datei hat weder einen Placeable-Kopf noch eine Fenstergröße: Ihre Größe ist unbekannt</translation>
        </message>
        <message>
            <source>Not an enhanced metafile: the header record is missing</source>
            <translation>Keine Enhanced-Metafile-Datei: Der Kopfdatensatz fehlt</translation>
        </message>
        <message>
            <source>Enhanced metafile is cut short: its header gives {} bytes, the file has {}</source>
            <translation>Die Enhanced-Metafile-Datei ist abgeschnitten: Ihr Kopf nennt {} Bytes, die Datei hat {}</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: the record at offset {} has a wrong size</source>
            <translation>Die Enhanced-Metafile-Datei ist beschädigt: Der Datensatz an Position {} hat eine falsche Größe</translation>
        </message>
        <message>
            <source>Enhanced metafile has a negative picture frame ({}, {}) - ({}, {})</source>
            <translation>Die Enhanced-Metafile-Datei hat einen negativen Bildrahmen ({}, {}) - ({}, {})</translation>
        </message>
        <message>
            <source>Cannot start the Windows metafile reader</source>
            <translation>Das Lesemodul für Windows-Metafiles kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>Windows metafile cannot be drawn: {}</source>
            <translation>Die Windows-Metafile-Datei kann nicht gezeichnet werden: {}</translation>
        </message>
        <message>
            <source>Enhanced metafile cannot be drawn: its records cannot be read</source>
            <translation>Die Enhanced-Metafile-Datei kann nicht gezeichnet werden: Ihre Datensätze können nicht gelesen werden</translation>
        </message>
        <message>
            <source>Not a Kodak Photo CD image: the "PCD_" mark at offset 0x800 is missing</source>
            <translation>Kein Kodak-Photo-CD-Bild: Die Kennung „PCD_“ an Position 0x800 fehlt</translation>
        </message>
        <message>
            <source>Kodak Photo CD image is cut short: the Base image needs {} bytes, the file has {}</source>
            <translation>Das Kodak-Photo-CD-Bild ist abgeschnitten: Das Base-Bild braucht {} Bytes, die Datei hat {}</translation>
        </message>
        <message>
            <source>Invalid PCX image: the file does not start with the PCX marker</source>
            <translation>Ungültiges PCX-Bild: Die Datei beginnt nicht mit der PCX-Kennung</translation>
        </message>
        <message>
            <source>Unsupported PCX version {}</source>
            <translation>Nicht unterstützte PCX-Version {}</translation>
        </message>
        <message>
            <source>Unsupported PCX encoding {}</source>
            <translation>Nicht unterstützte PCX-Kodierung {}</translation>
        </message>
        <message>
            <source>Unsupported PCX image: {} planes of {} bits per pixel</source>
            <translation>Nicht unterstütztes PCX-Bild: {} Ebenen mit {} Bit pro Pixel</translation>
        </message>
        <message>
            <source>Invalid PCX image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Ungültiges PCX-Bild: {} Bytes kodierter Daten können {} x {} Pixel nicht füllen</translation>
        </message>
        <message>
            <source>Invalid PCX image: a run runs past the end of the image</source>
            <translation>Ungültiges PCX-Bild: Eine Folge reicht über das Bildende hinaus</translation>
        </message>
        <message>
            <source>Invalid PCX image: {} bytes per line cannot hold {} pixels</source>
            <translation>Ungültiges PCX-Bild: {} Bytes pro Zeile können keine {} Pixel fassen</translation>
        </message>
        <message>
            <source>Cannot read PNG image: the PNG library could not start</source>
            <translation>Das PNG-Bild kann nicht gelesen werden: Die PNG-Bibliothek konnte nicht starten</translation>
        </message>
        <message>
            <source>Cannot read PNG image: {}</source>
            <translation>Das PNG-Bild kann nicht gelesen werden: {}</translation>
        </message>
        <message>
            <source>Not a PNG file: the PNG signature is missing</source>
            <translation>Keine PNG-Datei: Die PNG-Signatur fehlt</translation>
        </message>
        <message>
            <source>Cannot read PNG image: unexpected row layout</source>
            <translation>Das PNG-Bild kann nicht gelesen werden: unerwarteter Zeilenaufbau</translation>
        </message>
        <message>
            <source>Invalid portable map: the {} is missing or not a number</source>
            <translation>Ungültige Portable-Map-Datei: Die Angabe „{}“ fehlt oder ist keine Zahl</translation>
        </message>
        <message>
            <source>width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>largest sample value</source>
            <translation>größter Abtastwert</translation>
        </message>
        <message>
            <source>sample</source>
            <translation>Abtastwert</translation>
        </message>
        <message>
            <source>Invalid portable map: the {} is too large</source>
            <translation>Ungültige Portable-Map-Datei: Die Angabe „{}“ ist zu groß</translation>
        </message>
        <message>
            <source>Invalid portable bit map: pixel data is missing or damaged</source>
            <translation>Ungültige Portable-Bitmap-Datei: Pixeldaten fehlen oder sind beschädigt</translation>
        </message>
        <message>
            <source>Invalid portable map: the file does not start with P1 to P6</source>
            <translation>Ungültige Portable-Map-Datei: Die Datei beginnt nicht mit P1 bis P6</translation>
        </message>
        <message>
            <source>Invalid portable map: largest sample value {} is not between 1 and 65535</source>
            <translation>Ungültige Portable-Map-Datei: Der größte Abtastwert {} liegt nicht zwischen 1 und 65535</translation>
        </message>
        <message>
            <source>Invalid portable map: damaged header</source>
            <translation>Ungültige Portable-Map-Datei: beschädigter Dateikopf</translation>
        </message>
        <message>
            <source>Invalid portable map: {} x {} pixels need {} bytes of data, the file has {}</source>
            <translation>Ungültige Portable-Map-Datei: {} x {} Pixel brauchen {} Bytes Daten, die Datei hat {}</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the file does not start with the Photoshop marker</source>
            <translation>Ungültiges Photoshop-Bild: Die Datei beginnt nicht mit der Photoshop-Kennung</translation>
        </message>
        <message>
            <source>Unsupported Photoshop file version {}</source>
            <translation>Nicht unterstützte Photoshop-Dateiversion {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop colour mode {}</source>
            <translation>Nicht unterstützter Photoshop-Farbmodus {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop image: colour mode {} with {} bits per channel</source>
            <translation>Nicht unterstütztes Photoshop-Bild: Farbmodus {} mit {} Bit pro Kanal</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the {} section ({} bytes) is longer than the file</source>
            <translation>Ungültiges Photoshop-Bild: Der Abschnitt „{}“ ({} Bytes) ist länger als die Datei</translation>
        </message>
        <message>
            <source>colour mode data</source>
            <translation>Farbmodusdaten</translation>
        </message>
        <message>
            <source>image resources</source>
            <translation>Bildressourcen</translation>
        </message>
        <message>
            <source>layer and mask</source>
            <translation>Ebenen und Masken</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: a run runs past the end of its row</source>
            <translation>Ungültiges Photoshop-Bild: Eine Folge reicht über das Ende ihrer Zeile hinaus</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: {} channels for colour mode {}</source>
            <translation>Ungültiges Photoshop-Bild: {} Kanäle für Farbmodus {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop compression {}</source>
            <translation>Nicht unterstützte Photoshop-Kompression {}</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Ungültiges Photoshop-Bild: {} Bytes kodierter Daten können {} x {} Pixel nicht füllen</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the colour table is missing</source>
            <translation>Ungültiges Photoshop-Bild: Die Farbtabelle fehlt</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: no block header at offset {}</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: kein Blockkopf an Position {}</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the block at offset {} is {} bytes long, but only {} bytes follow it</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Der Block an Position {} ist {} Bytes lang, es folgen aber nur {} Bytes</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the block at offset {} is shorter than its info</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Der Block an Position {} ist kürzer als seine Angaben</translation>
        </message>
        <message>
            <source>Paintshop Pro image has too many blocks</source>
            <translation>Das Paintshop-Pro-Bild hat zu viele Blöcke</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: an info chunk is shorter than its length field</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Ein Infoblock ist kürzer als sein Längenfeld</translation>
        </message>
        <message>
            <source>Paintshop Pro image with compression {} is not supported</source>
            <translation>Paintshop-Pro-Bilder mit Kompression {} werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Paintshop Pro image with {} bits per pixel is not supported</source>
            <translation>Paintshop-Pro-Bilder mit {} Bit pro Pixel werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Paintshop Pro palette with {} colours is not supported</source>
            <translation>Paintshop-Pro-Paletten mit {} Farben werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: channel data of {} bytes does not fit in its block</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Kanaldaten von {} Bytes passen nicht in ihren Block</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a chunk is shorter than its length field</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Ein Teilblock ist kürzer als sein Längenfeld</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: {} bytes of channel data cannot fill {} x {} pixels</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: {} Bytes Kanaldaten können {} x {} Pixel nicht füllen</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a run overruns its channel</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Eine Folge reicht über ihren Kanal hinaus</translation>
        </message>
        <message>
            <source>Cannot start decompressing a Paintshop Pro image</source>
            <translation>Das Entpacken eines Paintshop-Pro-Bildes kann nicht beginnen</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a channel inflates beyond its size</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Ein Kanal wird beim Entpacken größer als angegeben</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a compressed channel cannot be decompressed</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Ein komprimierter Kanal kann nicht entpackt werden</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a channel holds {} bytes where {} x {} pixels need {}</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Ein Kanal enthält {} Bytes, wo {} x {} Pixel {} brauchen</translation>
        </message>
        <message>
            <source>Paintshop Pro image has no pixel data</source>
            <translation>Das Paintshop-Pro-Bild hat keine Pixeldaten</translation>
        </message>
        <message>
            <source>Paintshop Pro layer lacks a colour channel</source>
            <translation>Einer Paintshop-Pro-Ebene fehlt ein Farbkanal</translation>
        </message>
        <message>
            <source>Not a Paintshop Pro image: the file signature is missing</source>
            <translation>Kein Paintshop-Pro-Bild: Die Dateisignatur fehlt</translation>
        </message>
        <message>
            <source>Paintshop Pro image of file version {} is not supported</source>
            <translation>Paintshop-Pro-Bilder der Dateiversion {} werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Paintshop Pro image has too many layers</source>
            <translation>Das Paintshop-Pro-Bild hat zu viele Ebenen</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the general image attributes are missing</source>
            <translation>Das Paintshop-Pro-Bild ist beschädigt: Die allgemeinen Bildattribute fehlen</translation>
        </message>
        <message>
            <source>Paintshop Pro image of {} x {} pixels is far larger than its file</source>
            <translation>Ein Paintshop-Pro-Bild von {} x {} Pixeln ist weit größer als seine Datei</translation>
        </message>
        <message>
            <source>Alias/Wavefront image with {} bits per {} channel is not supported</source>
            <translation>Alias/Wavefront-Bilder mit {} Bit pro {}-Kanal werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Not an Alias/Wavefront image: unknown revision 0x{:04X}</source>
            <translation>Kein Alias/Wavefront-Bild: unbekannte Revision 0x{}</translation>
        </message>
        <message>
            <source>Alias/Wavefront images with floating-point channels are not supported</source>
            <translation>Alias/Wavefront-Bilder mit Gleitkommakanälen werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Alias/Wavefront image with {} colour channels is not supported</source>
            <translation>Alias/Wavefront-Bilder mit {} Farbkanälen werden nicht unterstützt</translation>
        </message>
        <message>
            <source>Alias/Wavefront image has an unusable number of matte or auxiliary channels</source>
            <translation>Das Alias/Wavefront-Bild hat eine unbrauchbare Zahl von Matte- oder Hilfskanälen</translation>
        </message>
        <message>
            <source>Alias/Wavefront image is damaged: a run overruns scan line {}</source>
            <translation>Das Alias/Wavefront-Bild ist beschädigt: Eine Folge reicht über Bildzeile {} hinaus</translation>
        </message>
        <message>
            <source>Alias/Wavefront image is cut short: {} scan lines of {} pixels cannot fit in {} bytes</source>
            <translation>Das Alias/Wavefront-Bild ist abgeschnitten: {} Bildzeilen zu {} Pixeln passen nicht in {} Bytes</translation>
        </message>
        <message>
            <source>Invalid SGI image: the file does not start with the SGI marker</source>
            <translation>Ungültiges SGI-Bild: Die Datei beginnt nicht mit der SGI-Kennung</translation>
        </message>
        <message>
            <source>Unsupported SGI storage format {}</source>
            <translation>Nicht unterstütztes SGI-Speicherformat {}</translation>
        </message>
        <message>
            <source>Unsupported SGI image: {} bytes per channel</source>
            <translation>Nicht unterstütztes SGI-Bild: {} Bytes pro Kanal</translation>
        </message>
        <message>
            <source>Invalid SGI image dimension {}</source>
            <translation>Ungültige SGI-Bilddimension {}</translation>
        </message>
        <message>
            <source>Unsupported SGI image: {} channels</source>
            <translation>Nicht unterstütztes SGI-Bild: {} Kanäle</translation>
        </message>
        <message>
            <source>Unsupported SGI colour map type {}</source>
            <translation>Nicht unterstützter SGI-Farbtabellentyp {}</translation>
        </message>
        <message>
            <source>Invalid SGI image: a run runs past the end of its row</source>
            <translation>Ungültiges SGI-Bild: Eine Folge reicht über das Ende ihrer Zeile hinaus</translation>
        </message>
        <message>
            <source>Invalid SGI image: a row ends before all its pixels are given</source>
            <translation>Ungültiges SGI-Bild: Eine Zeile endet, bevor alle ihre Pixel angegeben sind</translation>
        </message>
        <message>
            <source>Invalid SGI image: {} bytes cannot hold {} x {} encoded pixels</source>
            <translation>Ungültiges SGI-Bild: {} Bytes können keine {} x {} kodierten Pixel fassen</translation>
        </message>
        <message>
            <source>Invalid SGI image: row {} (offset {}, {} bytes) lies outside the file</source>
            <translation>Ungültiges SGI-Bild: Zeile {} (Position {}, {} Bytes) liegt außerhalb der Datei</translation>
        </message>
        <message>
            <source>Unsupported Targa image type {}</source>
            <translation>Nicht unterstützter Targa-Bildtyp {}</translation>
        </message>
        <message>
            <source>Unsupported Targa image: type {} with {} bits per pixel</source>
            <translation>Nicht unterstütztes Targa-Bild: Typ {} mit {} Bit pro Pixel</translation>
        </message>
        <message>
            <source>Invalid Targa image: colour map type {} with {}-bit entries</source>
            <translation>Ungültiges Targa-Bild: Farbtabellentyp {} mit {}-Bit-Einträgen</translation>
        </message>
        <message>
            <source>Invalid Targa image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Ungültiges Targa-Bild: {} Bytes kodierter Daten können {} x {} Pixel nicht füllen</translation>
        </message>
        <message>
            <source>Invalid Targa image: a run-length packet runs past the end of the image</source>
            <translation>Ungültiges Targa-Bild: Ein lauflängenkodiertes Paket reicht über das Bildende hinaus</translation>
        </message>
        <message>
            <source>Invalid TIFF image: {}</source>
            <translation>Ungültiges TIFF-Bild: {}</translation>
        </message>
        <message>
            <source>Invalid TIFF image: {} ({})</source>
            <translation>Ungültiges TIFF-Bild: {} ({})</translation>
        </message>
        <message>
            <source>Invalid TIFF image: the file ({} bytes) is too small to hold {}</source>
            <translation>Ungültiges TIFF-Bild: Die Datei ({} Bytes) ist zu klein für {}</translation>
        </message>
        <message>
            <source>The report has no line {}</source>
            <translation>Der Bericht hat keine Zeile {}</translation>
        </message>
        <message>
            <source>The report of icon image {} has {} lines, not {}</source>
            <translation>Der Bericht zu Icon-Bild {} hat {} Zeilen, nicht {}</translation>
        </message>
        <message>
            <source>Cannot write an icon of {} images from {} colour images and {} mask indexes</source>
            <translation>Ein Icon aus {} Bildern kann nicht aus {} Farbbildern und {} Maskenverweisen geschrieben werden</translation>
        </message>
        <message>
            <source>Icon image {} has no colour bitmap</source>
            <translation>Icon-Bild {} hat keine Farb-Bitmap</translation>
        </message>
        <message>
            <source>Icon image {} is {} pixels; an icon image must be 1 to {} pixels a side</source>
            <translation>Icon-Bild {} ist {} Pixel groß; ein Icon-Bild muss 1 bis {} Pixel je Seite messen</translation>
        </message>
        <message>
            <source>Icon image {} names mask {}, but {} masks are given</source>
            <translation>Icon-Bild {} verweist auf Maske {}, es gibt aber {} Masken</translation>
        </message>
        <message>
            <source>The mask of icon image {} is not a 1-bit bitmap</source>
            <translation>Die Maske von Icon-Bild {} ist keine 1-Bit-Bitmap</translation>
        </message>
        <message>
            <source>Icon image {} is {} pixels, but its mask is {} pixels</source>
            <translation>Icon-Bild {} ist {} Pixel groß, seine Maske aber {} Pixel</translation>
        </message>
        <message>
            <source>Icon image {} is to be stored as PNG, but it is not a 32-bit image</source>
            <translation>Icon-Bild {} soll als PNG gespeichert werden, ist aber kein 32-Bit-Bild</translation>
        </message>
        <message>
            <source>Invalid image size {} x {}: the image has no pixels</source>
            <translation>Ungültige Bildgröße {} x {}: Das Bild hat keine Pixel</translation>
        </message>
        <message>
            <source>Image size {} x {} is too large: at most {} pixels a side are supported</source>
            <translation>Die Bildgröße {} x {} ist zu groß: Unterstützt werden höchstens {} Pixel je Seite</translation>
        </message>
        <message>
            <source>Image size {} x {} is too large: at most {} pixels in all are supported</source>
            <translation>Die Bildgröße {} x {} ist zu groß: Unterstützt werden höchstens {} Pixel insgesamt</translation>
        </message>
        <message>
            <source>Image data size overflows</source>
            <translation>Die Größe der Bilddaten läuft über</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Unsupported file format</source>
            <translation>Nicht unterstütztes Dateiformat</translation>
        </message>
        <message>
            <source>Not enough memory to load the image</source>
            <translation>Nicht genug Speicher, um das Bild zu laden</translation>
        </message>
        <message>
            <source>{} is not a Pallette supported Pixel Format</source>
            <translation>{} ist kein Pixelformat mit Palette</translation>
        </message>
        <message>
            <source>Bits are accesable only for FixelFormat pf1bit</source>
            <translation>Einzelne Bits sind nur im Pixelformat pf1bit zugänglich</translation>
        </message>
        <message>
            <source>bits are accessable only for pixelformat = pf1bit</source>
            <translation>Einzelne Bits sind nur im Pixelformat pf1bit zugänglich</translation>
        </message>
        <message>
            <source>A PNG icon entry is made from a 32-bit picture</source>
            <translation>Ein PNG-Icon-Eintrag wird aus einem 32-Bit-Bild erstellt</translation>
        </message>
        <message>
            <source>Cannot encode an empty bitmap as PNG</source>
            <translation>Eine leere Bitmap kann nicht als PNG kodiert werden</translation>
        </message>
        <message>
            <source>Cannot save an empty bitmap as "{}"</source>
            <translation>Eine leere Bitmap kann nicht als „{}“ gespeichert werden</translation>
        </message>
        <message>
            <source>Cannot encode "{}" as PNG: {}</source>
            <translation>„{}“ kann nicht als PNG kodiert werden: {}</translation>
        </message>
        <message>
            <source>The filtered resampler cannot make this size</source>
            <translation>Der gefilterte Skalierer kann diese Größe nicht erzeugen</translation>
        </message>
        <message>
            <source>Resampled rows cannot be written in this pixel format</source>
            <translation>Skalierte Zeilen können in diesem Pixelformat nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Cannot resample an empty picture</source>
            <translation>Ein leeres Bild kann nicht skaliert werden</translation>
        </message>
        <message>
            <source>The filtered resampler cannot make a single pixel</source>
            <translation>Der gefilterte Skalierer kann kein einzelnes Pixel erzeugen</translation>
        </message>
        <message>
            <source>The resampler's target must be a 32-bit bitmap</source>
            <translation>Das Ziel des Skalierers muss eine 32-Bit-Bitmap sein</translation>
        </message>
        <message>
            <source>This processor does not run the chosen vector instructions</source>
            <translation>Dieser Prozessor beherrscht die gewählten Vektorbefehle nicht</translation>
        </message>
        <message>
            <source>Resampling weights out of range</source>
            <translation>Die Gewichte der Skalierung liegen außerhalb des Bereichs</translation>
        </message>
        <message>
            <source>Resampling works on one or three channels</source>
            <translation>Die Skalierung arbeitet mit einem oder drei Kanälen</translation>
        </message>
        <message>
            <source>Only a 32-bit picture has an alpha channel to keep</source>
            <translation>Nur ein 32-Bit-Bild hat einen Alphakanal, der erhalten werden kann</translation>
        </message>
        <message>
            <source>Cannot start the decompressor</source>
            <translation>Das Entpacken kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>{} is damaged: its compressed data cannot be inflated</source>
            <translation>{} ist beschädigt: Die komprimierten Daten können nicht entpackt werden</translation>
        </message>
        <message>
            <source>{} inflates to more than {} MB, more than a drawing may hold</source>
            <translation>{} wird entpackt größer als {} MB, mehr als eine Zeichnung enthalten darf</translation>
        </message>
        <message>
            <source>{} is cut short: its compressed data ends early</source>
            <translation>{} ist abgeschnitten: Die komprimierten Daten enden zu früh</translation>
        </message>
        <message>
            <source>{} {}</source>
            <translation>{} {}</translation>
        </message>
        <message>
            <source>refers to "{}" outside the drawing; outside files and addresses are not loaded</source>
            <translation>verweist auf „{}“ außerhalb der Zeichnung; externe Dateien und Adressen werden nicht geladen</translation>
        </message>
        <message>
            <source>is too large: {} x {} pixels at 96 pixels per inch</source>
            <translation>ist zu groß: {} x {} Pixel bei 96 Pixeln pro Zoll</translation>
        </message>
        <message>
            <source>is {} bytes long, more than a drawing may hold</source>
            <translation>ist {} Bytes lang, mehr als eine Zeichnung enthalten darf</translation>
        </message>
        <message>
            <source>declares entities, which are not expanded</source>
            <translation>deklariert Entitäten, die nicht aufgelöst werden</translation>
        </message>
        <message>
            <source>imports a style sheet, which is not loaded</source>
            <translation>importiert ein Stylesheet, das nicht geladen wird</translation>
        </message>
        <message>
            <source>asks for a style sheet, which is not loaded</source>
            <translation>verlangt ein Stylesheet, das nicht geladen wird</translation>
        </message>
        <message>
            <source>has more than {} elements, more than a drawing may hold</source>
            <translation>hat mehr als {} Elemente, mehr als eine Zeichnung enthalten darf</translation>
        </message>
        <message>
            <source>nests elements more than {} deep</source>
            <translation>verschachtelt Elemente mehr als {} Ebenen tief</translation>
        </message>
        <message>
            <source>holds no &lt;svg&gt; element</source>
            <translation>enthält kein &lt;svg&gt;-Element</translation>
        </message>
        <message>
            <source>cannot be read: {}</source>
            <translation>kann nicht gelesen werden: {}</translation>
        </message>
        <message>
            <source>gives neither a size nor a view box</source>
            <translation>gibt weder eine Größe noch eine Viewbox an</translation>
        </message>
        <message>
            <source>gives a size that is not a number of pixels</source>
            <translation>gibt eine Größe an, die keine Pixelzahl ist</translation>
        </message>
        <message>
            <source>has an empty picture frame</source>
            <translation>hat einen leeren Bildrahmen</translation>
        </message>
        <message>
            <source>Not enough memory to draw {} at {} x {} pixels</source>
            <translation>Nicht genug Speicher, um {} mit {} x {} Pixeln zu zeichnen</translation>
        </message>
        <message>
            <source>No drawing is loaded</source>
            <translation>Es ist keine Zeichnung geladen</translation>
        </message>
        <message>
            <source>{} cannot be drawn at {} x {} pixels</source>
            <translation>{} kann nicht mit {} x {} Pixeln gezeichnet werden</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Alle Bilder</translation>
        </message>
        <message>
            <source>Alias/Wavefront images</source>
            <translation>Alias/Wavefront-Bilder</translation>
        </message>
        <message>
            <source>Autodesk images</source>
            <translation>Autodesk-Bilder</translation>
        </message>
        <message>
            <source>Dr. Halo images</source>
            <translation>Dr.-Halo-Bilder</translation>
        </message>
        <message>
            <source>Encapsulated Postscript images</source>
            <translation>Encapsulated-PostScript-Bilder</translation>
        </message>
        <message>
            <source>JPEG images</source>
            <translation>JPEG-Bilder</translation>
        </message>
        <message>
            <source>Kodak Photo-CD images</source>
            <translation>Kodak-Photo-CD-Bilder</translation>
        </message>
        <message>
            <source>Paintshop Pro images</source>
            <translation>Paintshop-Pro-Bilder</translation>
        </message>
        <message>
            <source>Photoshop images</source>
            <translation>Photoshop-Bilder</translation>
        </message>
        <message>
            <source>Portable network graphic images</source>
            <translation>PNG-Bilder (Portable Network Graphics)</translation>
        </message>
        <message>
            <source>Portable pixel, gray and bit map images</source>
            <translation>Portable Pixmap-, Graymap- und Bitmap-Bilder</translation>
        </message>
        <message>
            <source>SGI images</source>
            <translation>SGI-Bilder</translation>
        </message>
        <message>
            <source>Scalable vector graphics</source>
            <translation>Skalierbare Vektorgrafiken (SVG)</translation>
        </message>
        <message>
            <source>Tagged image file format images</source>
            <translation>TIFF-Bilder</translation>
        </message>
        <message>
            <source>Truevision images</source>
            <translation>Truevision-Bilder</translation>
        </message>
        <message>
            <source>Windows bitmaps</source>
            <translation>Windows-Bitmaps</translation>
        </message>
        <message>
            <source>Windows icons</source>
            <translation>Windows-Icons</translation>
        </message>
        <message>
            <source>Windows metafiles and enhanced metafiles</source>
            <translation>Windows-Metadateien und erweiterte Metadateien</translation>
        </message>
        <message>
            <source>ZSoft Paintbrush images</source>
            <translation>ZSoft-Paintbrush-Bilder</translation>
        </message>
        <message>
            <source>The HTTP library cannot be initialised</source>
            <translation>Die HTTP-Bibliothek kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>{} {} cannot be read</source>
            <translation>{} {} kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>The certificate file</source>
            <translation>Die Zertifikatsdatei</translation>
        </message>
        <message>
            <source>The certificate file {} holds no PEM certificate</source>
            <translation>Die Zertifikatsdatei {} enthält kein PEM-Zertifikat</translation>
        </message>
        <message>
            <source>The system's certificate file</source>
            <translation>Die Zertifikatsdatei des Systems</translation>
        </message>
        <message>
            <source>The HTTP client cannot be created</source>
            <translation>Der HTTP-Client kann nicht erstellt werden</translation>
        </message>
        <message>
            <source>The transfer was stopped</source>
            <translation>Die Übertragung wurde abgebrochen</translation>
        </message>
        <message>
            <source>The response is larger than {} bytes</source>
            <translation>Die Antwort ist größer als {} Bytes</translation>
        </message>
        <message>
            <source>Cannot write {}: {}</source>
            <translation>{} kann nicht geschrieben werden: {}</translation>
        </message>
        <message>
            <source>The server sent {} to another address ({}); redirects are not followed</source>
            <translation>Der Server hat {} an eine andere Adresse verwiesen ({}); Weiterleitungen werden nicht befolgt</translation>
        </message>
        <message>
            <source>The server answered {} for {}</source>
            <translation>Der Server hat mit {} auf {} geantwortet</translation>
        </message>
        <message>
            <source>Cannot write {}</source>
            <translation>{} kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Cannot write the response into the given stream</source>
            <translation>Die Antwort kann nicht in den angegebenen Datenstrom geschrieben werden</translation>
        </message>
        <message>
            <source>The address "{}" is refused: only http and https addresses are fetched</source>
            <translation>Die Adresse „{}“ wird abgelehnt: nur http- und https-Adressen werden abgerufen</translation>
        </message>
        <message>
            <source>The address "{}" names no host</source>
            <translation>Die Adresse „{}“ nennt keinen Server</translation>
        </message>
        <message>
            <source>The address "{}" is refused: plain http is used only on this machine; use https</source>
            <translation>Die Adresse „{}“ wird abgelehnt: unverschlüsseltes http gilt nur auf diesem Rechner; verwenden Sie https</translation>
        </message>
        <message>
            <source>{} cannot be read: {}</source>
            <translation>{} kann nicht gelesen werden: {}</translation>
        </message>
        <message>
            <source>{} is larger than {} bytes</source>
            <translation>{} ist größer als {} Bytes</translation>
        </message>
        <message>
            <source>{} cannot be read</source>
            <translation>{} kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>The public key for updates is not a valid key</source>
            <translation>Der öffentliche Schlüssel für Updates ist kein gültiger Schlüssel</translation>
        </message>
        <message>
            <source>The signature is missing: {}</source>
            <translation>Die Signatur fehlt: {}</translation>
        </message>
        <message>
            <source>The signature file {} has {} bytes instead of {}</source>
            <translation>Die Signaturdatei {} hat {} Bytes statt {}</translation>
        </message>
        <message>
            <source>The signature of {} does not match</source>
            <translation>Die Signatur von {} stimmt nicht</translation>
        </message>
        <message>
            <source>update.inf was not read. {}</source>
            <translation>update.inf wurde nicht gelesen. {}</translation>
        </message>
        <message>
            <source>The downloaded update was discarded. {}</source>
            <translation>Das heruntergeladene Update wurde verworfen. {}</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxSmartUpdate</name>
        <message>
            <source>Connection Error</source>
            <translation>Verbindungsfehler</translation>
        </message>
        <message>
            <source>New Update Found.</source>
            <translation>Neues Update gefunden.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconOptionsPage</name>
        <message>
            <source>Icon Options</source>
            <translation>Icon-Optionen</translation>
        </message>
        <message>
            <source>Program Options</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>As Is</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>16x16</source>
            <translation>16x16</translation>
        </message>
        <message>
            <source>24x24</source>
            <translation>24x24</translation>
        </message>
        <message>
            <source>32x32</source>
            <translation>32x32</translation>
        </message>
        <message>
            <source>48x48</source>
            <translation>48x48</translation>
        </message>
        <message>
            <source>64x64</source>
            <translation>64x64</translation>
        </message>
        <message>
            <source>128x128</source>
            <translation>128x128</translation>
        </message>
        <message>
            <source>256x256</source>
            <translation>256x256</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Width </source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Resampling Filter:</source>
            <translation>Skalierungsfilter:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keiner</translation>
        </message>
        <message>
            <source>Shrink to fit</source>
            <translation>Verkleinern</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>Vergrößern</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparenz</translation>
        </message>
        <message>
            <source>Fixed Color</source>
            <translation>Feste Farbe</translation>
        </message>
        <message>
            <source>by Pixel</source>
            <translation>nach Pixel</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Left Top Pixel&lt;/b&gt;.</source>
            <translation>Die Transparenzfarbe wird automatisch dem &lt;b&gt;Pixel oben links&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Right Top Pixel&lt;/b&gt;.</source>
            <translation>Die Transparenzfarbe wird automatisch dem &lt;b&gt;Pixel oben rechts&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Left Bottom Pixel&lt;/b&gt;.</source>
            <translation>Die Transparenzfarbe wird automatisch dem &lt;b&gt;Pixel unten links&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Right Bottom Pixel&lt;/b&gt;.</source>
            <translation>Die Transparenzfarbe wird automatisch dem &lt;b&gt;Pixel unten rechts&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>Color Depth</source>
            <translation>Farbtiefe</translation>
        </message>
        <message>
            <source>Monochrome (1bit)</source>
            <translation>Monochrom (1 Bit)</translation>
        </message>
        <message>
            <source>16 colors (4 bit)</source>
            <translation>16 Farben (4 Bit)</translation>
        </message>
        <message>
            <source>Grayscale (8 bit)</source>
            <translation>Graustufen (8 Bit)</translation>
        </message>
        <message>
            <source>256 colors (8 bit)</source>
            <translation>256 Farben (8 Bit)</translation>
        </message>
        <message>
            <source>True Color (24 bit)</source>
            <translation>Echtfarben (24 Bit)</translation>
        </message>
        <message>
            <source>True Color (32 bit)</source>
            <translation>Echtfarben (32 Bit)</translation>
        </message>
        <message>
            <source>Destination Directory</source>
            <translation>Zielordner</translation>
        </message>
        <message>
            <source>Orginal File Folder</source>
            <translation>Ordner der Quelldatei</translation>
        </message>
        <message>
            <source>Select Destination Directory</source>
            <translation>Diesen Zielordner verwenden</translation>
        </message>
        <message>
            <source>Output all resolutions / colors to one ico file</source>
            <translation>Alle Größen und Farbtiefen in eine ICO-Datei</translation>
        </message>
        <message>
            <source>Separate ico files for each resolution / color</source>
            <translation>Eigene ICO-Datei je Größe und Farbtiefe</translation>
        </message>
        <message>
            <source>Create separate Folders</source>
            <translation>Eigene Ordner anlegen</translation>
        </message>
        <message>
            <source>Overwrite existing Files</source>
            <translation>Vorhandene Dateien überschreiben</translation>
        </message>
        <message>
            <source>Preserve Aspect Ratio.</source>
            <translation>Seitenverhältnis beibehalten.</translation>
        </message>
        <message>
            <source>Select a Filter. Open Help or the Wizard to see details for each Filter.</source>
            <translation>Wählen Sie einen Filter. Die Hilfe und der Assistent beschreiben jeden Filter.</translation>
        </message>
        <message>
            <source>If appropriate, the Image will be shrinked to fit the selected Icon Resolution.</source>
            <translation>Bei Bedarf wird das Bild auf die gewählte Icon-Größe verkleinert.</translation>
        </message>
        <message>
            <source>If appropriate, the Image will be enlarged to fit the Icon Resolution.</source>
            <translation>Bei Bedarf wird das Bild auf die Icon-Größe vergrößert.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Transparency&lt;/b&gt; color will be taken from &lt;b&gt;Source Image&lt;/b&gt;.</source>
            <translation>Die &lt;b&gt;Transparenzfarbe&lt;/b&gt; wird dem &lt;b&gt;Quellbild&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Choose a color&lt;/b&gt; as Transparency.</source>
            <translation>&lt;b&gt;Wählen Sie eine Farbe&lt;/b&gt;, die transparent wird.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Transparency&lt;/b&gt; color will be automatically picked by selected &lt;b&gt;Pixel&lt;/b&gt;.</source>
            <translation>Die &lt;b&gt;Transparenzfarbe&lt;/b&gt; wird automatisch dem gewählten &lt;b&gt;Pixel&lt;/b&gt; entnommen.</translation>
        </message>
        <message>
            <source>New Files will be placed in the source Folders.</source>
            <translation>Neue Dateien werden in den Ordnern der Quellbilder abgelegt.</translation>
        </message>
        <message>
            <source>New Files will be placed in a specified directory.</source>
            <translation>Neue Dateien werden im angegebenen Ordner abgelegt.</translation>
        </message>
        <message>
            <source>Choose your &lt;b&gt;Destination Directory&lt;/b&gt;.</source>
            <translation>Wählen Sie Ihren &lt;b&gt;Zielordner&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>All Resolutions/Colors of your Icon will be saved to one *.ICO File.</source>
            <translation>Alle Größen und Farbtiefen Ihres Icons werden in einer *.ICO-Datei gespeichert.</translation>
        </message>
        <message>
            <source>All Icons will be saved as separate *.ICO Files</source>
            <translation>Jedes Icon wird als eigene *.ICO-Datei gespeichert</translation>
        </message>
        <message>
            <source>Each Icon group will be saved in a seperate folder</source>
            <translation>Jede Icon-Gruppe wird in einem eigenen Ordner gespeichert</translation>
        </message>
        <message>
            <source>Do you wish to overwrite existing Files with the same name?</source>
            <translation>Sollen vorhandene Dateien gleichen Namens überschrieben werden?</translation>
        </message>
        <message>
            <source>Resolution, transparency, color depth and destination of your &lt;b&gt;Icons&lt;/b&gt;.</source>
            <translation>Größe, Transparenz, Farbtiefe und Zielordner Ihrer &lt;b&gt;Icons&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Interface language and automatic &lt;b&gt;Updates&lt;/b&gt;.</source>
            <translation>Sprache der Oberfläche und automatische &lt;b&gt;Updates&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Keep soft edges (32-bit)</source>
            <translation>Weiche Kanten erhalten (32 Bit)</translation>
        </message>
        <message>
            <source>Write 256 x 256 as PNG (Windows Vista and later)</source>
            <translation>256 x 256 als PNG schreiben (ab Windows Vista)</translation>
        </message>
        <message>
            <source>32-bit images keep soft edges and shadows.</source>
            <translation>32-Bit-Bilder behalten weiche Kanten und Schatten.</translation>
        </message>
        <message>
            <source>256x256 becomes a true 256 x 256 PNG image (Windows Vista and later).</source>
            <translation>256x256 wird ein echtes 256 x 256-PNG-Bild (ab Windows Vista).</translation>
        </message>
        <message>
            <source>Written as a true 256 x 256 image stored as PNG.</source>
            <translation>Wird als echtes 256 x 256-Bild im PNG-Format geschrieben.</translation>
        </message>
        <message>
            <source>Classic icon images are at most 255 x 255 pixels: this size is written as 255 x 255.</source>
            <translation>Klassische Symbolbilder sind höchstens 255 x 255 Pixel groß: Diese Größe wird als 255 x 255 geschrieben.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TSettingsPage</name>
        <message>
            <source>Icon Options</source>
            <translation>Icon-Optionen</translation>
        </message>
        <message>
            <source>Program Options</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Resolution, transparency, color depth and destination of your &lt;b&gt;Icons&lt;/b&gt;.</source>
            <translation>Größe, Transparenz, Farbtiefe und Zielordner Ihrer &lt;b&gt;Icons&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Interface language and automatic &lt;b&gt;Updates&lt;/b&gt;.</source>
            <translation>Sprache der Oberfläche und automatische &lt;b&gt;Updates&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Application Settings</source>
            <translation>Programmeinstellungen</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <translation>Sprache der Oberfläche</translation>
        </message>
        <message>
            <source>Select your preferred Language.</source>
            <translation>Wählen Sie Ihre bevorzugte Sprache.</translation>
        </message>
        <message>
            <source>Automatically check for Updates.</source>
            <translation>Automatisch nach Updates suchen.</translation>
        </message>
        <message>
            <source>The Application will automatically check for Updates on launch.</source>
            <translation>Das Programm sucht beim Start automatisch nach Updates.</translation>
        </message>
        <message>
            <source>Pictures converted at once</source>
            <translation>Gleichzeitig umgewandelte Bilder</translation>
        </message>
        <message>
            <source>All cores (%1)</source>
            <translation>Alle Kerne (%1)</translation>
        </message>
        <message>
            <source>How many pictures are converted at the same time: all cores is the fastest.</source>
            <translation>Wie viele Bilder gleichzeitig umgewandelt werden: mit allen Kernen geht es am schnellsten.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TFileQueuePage</name>
        <message>
            <source>File Queue</source>
            <translation>Dateiliste</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>Listenansicht</translation>
        </message>
        <message>
            <source>Folder View</source>
            <translation>Ordneransicht</translation>
        </message>
        <message>
            <source>View Selected Files as a &lt;b&gt;List&lt;/b&gt;.</source>
            <translation>Ausgewählte Dateien als &lt;b&gt;Liste&lt;/b&gt; anzeigen.</translation>
        </message>
        <message>
            <source>View Selected Files as a &lt;b&gt;Tree Structure&lt;/b&gt;.</source>
            <translation>Ausgewählte Dateien als &lt;b&gt;Ordnerbaum&lt;/b&gt; anzeigen.</translation>
        </message>
        <message>
            <source>Image Path</source>
            <translation>Bildpfad</translation>
        </message>
        <message>
            <source>Image Kind</source>
            <translation>Bildart</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Bildgröße</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Thumb View</source>
            <translation>Miniaturansicht</translation>
        </message>
        <message>
            <source>FolderView</source>
            <translation>Ordneransicht</translation>
        </message>
        <message>
            <source>&amp;Add Image(s)</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove Selected</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Clear &amp;List</source>
            <translation>&amp;Liste leeren</translation>
        </message>
        <message>
            <source>&amp;Convert Images</source>
            <translation>Bilder &amp;umwandeln</translation>
        </message>
        <message>
            <source>Quick &amp;Convert</source>
            <translation>&amp;Schnell umwandeln</translation>
        </message>
        <message>
            <source>&lt;b&gt;Add Image(s)&lt;/b&gt; to File List.</source>
            <translation>&lt;b&gt;Bilder&lt;/b&gt; zur Dateiliste &lt;b&gt;hinzufügen&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Remove&lt;/b&gt; selected Image from File List.</source>
            <translation>Ausgewähltes Bild aus der Dateiliste &lt;b&gt;entfernen&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Remove&lt;/b&gt; all Images from File List.</source>
            <translation>Alle Bilder aus der Dateiliste &lt;b&gt;entfernen&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Show or Hide &lt;b&gt;Preview&lt;/b&gt; of selected Image.</source>
            <translation>&lt;b&gt;Vorschau&lt;/b&gt; des ausgewählten Bildes ein- oder ausblenden.</translation>
        </message>
        <message>
            <source>Add Images from &amp;Folder</source>
            <translation>Bilder aus &amp;Ordner hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Delete Image</source>
            <translation>Bild &amp;entfernen</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>Liste &amp;leeren</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>Start Plorvane Convertion</source>
            <translation>Umwandlung starten</translation>
        </message>
        <message>
            <source>Add &amp;Folder...</source>
            <translation>&amp;Ordner hinzufügen...</translation>
        </message>
        <message>
            <source>&lt;b&gt;Add Images&lt;/b&gt; of a Folder to File List.</source>
            <translation>&lt;b&gt;Bilder&lt;/b&gt; eines Ordners zur Dateiliste &lt;b&gt;hinzufügen&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>No preview: %1</source>
            <translation>Keine Vorschau: %1</translation>
        </message>
        <message>
            <source>No preview: the picture cannot be drawn.</source>
            <translation>Keine Vorschau: Das Bild kann nicht dargestellt werden.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TConversionPage</name>
        <message>
            <source>Processing</source>
            <translation>Verarbeitung</translation>
        </message>
        <message>
            <source>Source Files :</source>
            <translation>Quelldateien:</translation>
        </message>
        <message>
            <source>Processed Files :</source>
            <translation>Verarbeitet:</translation>
        </message>
        <message>
            <source>Elapsed Time:</source>
            <translation>Dauer:</translation>
        </message>
        <message>
            <source>Current File :</source>
            <translation>Aktuelle Datei:</translation>
        </message>
        <message>
            <source>Process Finished.</source>
            <translation>Verarbeitung abgeschlossen.</translation>
        </message>
        <message>
            <source>Hint: your converted Icons are located in their source folders. </source>
            <translation>Tipp: Ihre Icons liegen jeweils im Ordner ihres Quellbildes. </translation>
        </message>
        <message>
            <source>You can specify an output directory in the Icon Settings.</source>
            <translation>Einen Zielordner legen Sie in den Icon-Optionen fest.</translation>
        </message>
        <message>
            <source>Hint: your converted Icons are located in your specified output directory. </source>
            <translation>Tipp: Ihre Icons liegen im angegebenen Zielordner. </translation>
        </message>
        <message>
            <source>Click here to open this directory.</source>
            <translation>Klicken Sie hier, um diesen Ordner zu öffnen.</translation>
        </message>
        <message>
            <source>Open Output Directory</source>
            <translation>Zielordner öffnen</translation>
        </message>
        <message>
            <source>Process Image(s)</source>
            <translation>Bild(er) verarbeiten</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>file(s) converted</source>
            <translation>Datei(en) konvertiert</translation>
        </message>
        <message>
            <source>Show details</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>Hide details</source>
            <translation>Details ausblenden</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Ergebnis</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Grund</translation>
        </message>
        <message>
            <source>Skipped</source>
            <translation>Übersprungen</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>Not converted: %1 skipped, %2 failed.</source>
            <translation>Nicht konvertiert: %1 übersprungen, %2 fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Not converted: %1 skipped.</source>
            <translation>Nicht konvertiert: %1 übersprungen.</translation>
        </message>
        <message>
            <source>Not converted: %1 failed.</source>
            <translation>Nicht konvertiert: %1 fehlgeschlagen.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::IconReport</name>
        <message>
            <source>Icons in file</source>
            <translation>Icons in Datei</translation>
        </message>
        <message>
            <source>Icon number</source>
            <translation>Iconnummer</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Height x 2</source>
            <translation>Höhe x 2</translation>
        </message>
        <message>
            <source>Color Count</source>
            <translation>Farbanzahl</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Reserviert</translation>
        </message>
        <message>
            <source>Planes</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <source>Bit Count</source>
            <translation>Bitanzahl</translation>
        </message>
        <message>
            <source>Bytes in Res</source>
            <translation>Bytes in Res</translation>
        </message>
        <message>
            <source>Image OffSet</source>
            <translation>Bild-Offset</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Pixel Bit Count</source>
            <translation>Bits je Pixel</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Kompression</translation>
        </message>
        <message>
            <source>Size Image</source>
            <translation>Bildgröße</translation>
        </message>
        <message>
            <source>PPM x</source>
            <translation>PPM x</translation>
        </message>
        <message>
            <source>PPM y</source>
            <translation>PPM y</translation>
        </message>
        <message>
            <source>Colors used</source>
            <translation>Farben benutzt</translation>
        </message>
        <message>
            <source>Important Clrs</source>
            <translation>Wichtige Farben</translation>
        </message>
        <message>
            <source>Bit Depth</source>
            <translation>Bittiefe</translation>
        </message>
        <message>
            <source>Color Type</source>
            <translation>Farbtyp</translation>
        </message>
        <message>
            <source>PNG header</source>
            <translation>PNG-Kopf</translation>
        </message>
        <message>
            <source>Not read</source>
            <translation>Nicht gelesen</translation>
        </message>
        <message>
            <source>Calculated</source>
            <translation>Berechnet</translation>
        </message>
        <message>
            <source>Layout size</source>
            <translation>Layoutgröße</translation>
        </message>
        <message>
            <source>Pos Next Icon</source>
            <translation>Pos. nächstes Icon</translation>
        </message>
        <message>
            <source>Current File Pos</source>
            <translation>Aktuelle Dateipos.</translation>
        </message>
        <message>
            <source>Calculated Pos</source>
            <translation>Berechnete Pos.</translation>
        </message>
        <message>
            <source>damaged</source>
            <translation>beschädigt</translation>
        </message>
        <message>
            <source>unknown, the image's header gives no valid layout</source>
            <translation>unbekannt, der Bildkopf beschreibt kein gültiges Layout</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Palette</source>
            <translation>Palette</translation>
        </message>
        <message>
            <source>Gray + alpha</source>
            <translation>Grau + Alpha</translation>
        </message>
        <message>
            <source>[ICON HEADER]</source>
            <translation>[ICON-KOPF]</translation>
        </message>
        <message>
            <source>** ICON #%1</source>
            <translation>** ICON #%1</translation>
        </message>
        <message>
            <source>[Icon #%1 DirEntry]</source>
            <translation>[Icon #%1 Verzeichniseintrag]</translation>
        </message>
        <message>
            <source>[Icon #%1 BitMapInfo]</source>
            <translation>[Icon #%1 Bitmap-Info]</translation>
        </message>
        <message>
            <source>[Icon #%1 PNG image]</source>
            <translation>[Icon #%1 PNG-Bild]</translation>
        </message>
        <message>
            <source>[Icon #%1 Calc]</source>
            <translation>[Icon #%1 Berechnung]</translation>
        </message>
        <message>
            <source>No following Icon</source>
            <translation>Kein weiteres Icon</translation>
        </message>
        <message>
            <source>%1, matches Bytes in Res</source>
            <translation>%1, stimmt mit Bytes in Res überein</translation>
        </message>
        <message>
            <source>%1, does not match Bytes in Res</source>
            <translation>%1, stimmt nicht mit Bytes in Res überein</translation>
        </message>
    </context>
    <context>
        <name>plorvane::FileSize</name>
        <message>
            <source>%1 KB</source>
            <translation>%1 KB</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>%1 GB</source>
            <translation>%1 GB</translation>
        </message>
    </context>
    <context>
        <name>QAbstractFileIconProvider</name>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
    </context>
</TS>
