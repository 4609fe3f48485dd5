// The heart rate of the stretch.
ui->Label31->setText(text);
void TVektaForm::SpeedButton6Click();
void MainWindow::OpenExecute();
