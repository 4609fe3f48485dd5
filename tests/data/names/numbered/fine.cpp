ui->averageHeartRateLabel->setText(text);
printer.setDocName(QStringLiteral("Chart1"));
