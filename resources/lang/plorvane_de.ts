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
            <source>Cancel</source>
            <translation>Abbrechen</translation>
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
        <message>
            <source>Add &amp;Folder...</source>
            <translation>&amp;Ordner hinzufügen...</translation>
        </message>
        <message>
            <source>&lt;b&gt;Add Images&lt;/b&gt; of a Folder to File List.</source>
            <translation>&lt;b&gt;Bilder&lt;/b&gt; eines Ordners zur Dateiliste &lt;b&gt;hinzufügen&lt;/b&gt;.</translation>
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
</TS>
